/*
 * Turns "oui" or "non" into the voice setting, with a message for the teacher when the word is
 * neither. A value of --voix that is not empty decides alone, even when refused; the settings are
 * read only without one.
 */
#include "voicesetting.h"

#include <QSettings>

namespace {

QString refusal(const QString &where, const QString &value)
{
    return QStringLiteral("%1 vaut « %2 », qui n'est pas un réglage de la voix : il faut oui ou non. "
                          "La voix ne lit que sur « Écouter ».")
        .arg(where, value);
}

} // namespace

std::optional<bool> voiceNamed(const QString &value)
{
    const QString wanted = value.trimmed();
    if (wanted.compare(QStringLiteral("oui"), Qt::CaseInsensitive) == 0)
        return true;
    if (wanted.compare(QStringLiteral("non"), Qt::CaseInsensitive) == 0)
        return false;
    // An empty result keeps an unknown word distinct from "non", so that the caller can report it.
    return std::nullopt;
}

VoiceSetting chooseVoice(const QString &commandLine)
{
    if (!commandLine.isEmpty()) {
        // The condition tests whether a word was recognised, not whether the voice is on: "non"
        // enters this branch too, with *on false.
        if (const auto on = voiceNamed(commandLine))
            return {*on, {}};
        return {false, refusal(QStringLiteral("L'option --voix"), commandLine)};
    }
    // The user's file is read first, then the system's (QSettings' fallbacks).
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("fractions"),
                             QStringLiteral("fractions"));
    const QString configured = settings.value(QStringLiteral("voix")).toString();
    // An absent or empty setting is no error: the voice stays off and nothing is reported.
    if (configured.isEmpty())
        return {};
    if (const auto on = voiceNamed(configured))
        return {*on, {}};
    return {false, refusal(QStringLiteral("Le réglage « voix » de fractions.conf"), configured)};
}

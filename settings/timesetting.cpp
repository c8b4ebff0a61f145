/*
 * Turns the word given for a game's time into an allowance, with a message for the teacher when
 * the word is not known. The first source that is not empty decides alone: a wrong value of
 * --temps is refused at once and the settings are not read in its place. Both sources go through
 * timeAllowanceNamed(), so they accept the same words.
 */
#include "timesetting.h"

#include <QSettings>

#include <array>

namespace {

struct Named
{
    const char *name;
    engine::TimeAllowance allowance;
};

// Two spellings lead to Unlimited. The accented one is stored as UTF-8, which is why the lookup
// converts names with fromUtf8().
constexpr std::array<Named, 5> names{{
    {"normal", engine::TimeAllowance::Normal},
    {"x2", engine::TimeAllowance::Double},
    {"x3", engine::TimeAllowance::Triple},
    {"illimite", engine::TimeAllowance::Unlimited},
    {"illimité", engine::TimeAllowance::Unlimited},
}};

QString refusal(const QString &where, const QString &value)
{
    // Both texts go in through one arg() call, so a "%1" typed inside the refused value is shown
    // as it is and not filled in.
    return QStringLiteral("%1 vaut « %2 », qui n'est pas un temps de partie : il faut normal, x2, x3 ou "
                          "illimite. Les parties gardent leur temps normal.")
        .arg(where, value);
}

} // namespace

std::optional<engine::TimeAllowance> timeAllowanceNamed(const QString &value)
{
    // Trimming happens only here: " X2 " names Double, but a value made of spaces alone is not
    // empty for the caller and ends up refused.
    const QString wanted = value.trimmed();
    for (const Named &named : names)
        if (wanted.compare(QString::fromUtf8(named.name), Qt::CaseInsensitive) == 0)
            return named.allowance;
    return std::nullopt;
}

TimeSetting chooseTimeAllowance(const QString &commandLine)
{
    if (!commandLine.isEmpty()) {
        if (const auto allowance = timeAllowanceNamed(commandLine))
            return {*allowance, {}};
        return {engine::TimeAllowance::Normal, refusal(QStringLiteral("L'option --temps"), commandLine)};
    }
    // The user's file is read first, then the system's (QSettings' fallbacks).
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("fractions"),
                             QStringLiteral("fractions"));
    const QString configured = settings.value(QStringLiteral("temps")).toString();
    // The defaults of TimeSetting stand: normal time and no message.
    if (configured.isEmpty())
        return {};
    if (const auto allowance = timeAllowanceNamed(configured))
        return {*allowance, {}};
    return {engine::TimeAllowance::Normal,
            refusal(QStringLiteral("Le réglage « temps » de fractions.conf"), configured)};
}

#include "classfolder.h"

#include <QSettings>

namespace {

QString withSeparator(QString path)
{
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

} // namespace

ClassFolder chooseClassFolder(const QString &commandLine)
{
    if (!commandLine.isEmpty())
        return {withSeparator(commandLine), ClassFolder::Source::CommandLine};
    // The user's file is read first, then the system's (QSettings' fallbacks).
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("fractions"),
                             QStringLiteral("fractions"));
    const QString configured = settings.value(QStringLiteral("dossier")).toString();
    if (!configured.isEmpty())
        return {withSeparator(configured), ClassFolder::Source::Settings};
    return {QStringLiteral("Eleves/ORVEL/"), ClassFolder::Source::Default};
}

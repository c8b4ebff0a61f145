#include "classfolder.h"

#include <QDir>
#include <QSettings>

#include <cerrno>
#include <filesystem>
#include <unistd.h>

namespace {

QString withSeparator(QString path)
{
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

// The system's messages are not translated on a minimal installation: the causes a class
// folder meets are said here in French.
QString cause(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return QStringLiteral("accès refusé");
    case EROFS:
        return QStringLiteral("le support est en lecture seule");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("le disque est plein");
    case ENOENT:
        return QStringLiteral("un dossier du chemin n'existe pas");
    case ENOTDIR:
    case EEXIST:
        return QStringLiteral("un élément du chemin est un fichier, pas un dossier");
    case ENAMETOOLONG:
        return QStringLiteral("le chemin est trop long");
    case EIO:
    case EHOSTDOWN:
    case ENOTCONN:
    case ESTALE:
        return QStringLiteral("le partage réseau ne répond pas");
    default:
        return QStringLiteral("erreur système %1").arg(error);
    }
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

QString classFolderProblem(const QString &path)
{
    const QString shown = QDir::toNativeSeparators(QDir(path).absolutePath());
    const std::filesystem::path folder = QFile::encodeName(QDir::cleanPath(path)).toStdString();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder, error)) {
        const int code = error ? error.value() : ENOTDIR;
        return QStringLiteral("Le dossier des élèves « %1 » ne peut pas être créé : %2.").arg(shown, cause(code));
    }
    // Permissions alone do not tell (network shares, read-only mounts): a file is written.
    const std::string probe = (folder / ".fractions-essai-XXXXXX").string();
    std::string name = probe;
    const int file = ::mkstemp(name.data());
    if (file < 0) {
        const int code = errno;
        return QStringLiteral("Le dossier des élèves « %1 » n'accepte pas l'écriture : %2.").arg(shown, cause(code));
    }
    ::close(file);
    ::unlink(name.c_str());
    return {};
}

#include "classfolder.h"

#include "pupils/pupilpath.h"

#include <QDir>
#include <QSettings>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string_view>
#include <unistd.h>

namespace {

constexpr std::string_view probePrefix = ".~essai-";
// The probe's name in older versions, which listed it as a pupil when it was left.
constexpr std::string_view olderProbePrefix = ".fractions-essai-";

// The room for pupils' names a folder's path must leave within the longest path of a pupil's file.
constexpr qsizetype shortestRoom = 32;
constexpr qsizetype longestPupilPath = qsizetype(pupils::longestPath);

// Probes of the folder left by a program killed while it probed: a probe lasts microseconds.
void removeLeftProbes(const std::filesystem::path &folder)
{
    std::error_code error;
    const auto now = std::filesystem::file_time_type::clock::now();
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code ignored;
        const std::string name = entry->path().filename().string();
        if ((name.starts_with(probePrefix) || name.starts_with(olderProbePrefix)) && entry->is_regular_file(ignored)
            && now - entry->last_write_time(ignored) > std::chrono::minutes(1))
            std::filesystem::remove(entry->path(), ignored);
    }
}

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
    // The pupils' files are named by the folder's path followed by the pupil's name, 255 bytes
    // at most: a folder whose path leaves no room for a name could show pupils never read.
    const qsizetype room = qsizetype(longestPupilPath) - QFile::encodeName(path).size();
    if (room < shortestRoom)
        return QStringLiteral("Le chemin du dossier des élèves « %1 » est trop long : il fait %2 octets, et le "
                              "chemin du fichier d'un élève, nom compris, ne peut pas dépasser %3 octets. Il faut "
                              "choisir un dossier au chemin plus court.")
            .arg(shown)
            .arg(QFile::encodeName(path).size())
            .arg(longestPupilPath);
    // Permissions alone do not tell (network shares, read-only mounts): a file is written, under
    // a name of the game's work files, which no listing shows, and removed on every path.
    removeLeftProbes(folder);
    std::string name = (folder / (std::string(probePrefix) + "XXXXXX")).string();
    const int file = ::mkstemp(name.data());
    if (file < 0) {
        const int code = errno;
        return QStringLiteral("Le dossier des élèves « %1 » n'accepte pas l'écriture : %2.").arg(shown, cause(code));
    }
    ::unlink(name.c_str());
    ::close(file);
    return {};
}

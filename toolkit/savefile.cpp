#include "savefile.h"

#include "qtsupport.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <system_error>

namespace toolkit {
namespace {

std::string frenchCause(QFileDevice::FileError error)
{
    switch (error) {
    case QFileDevice::OpenError:
        return "le fichier ne peut pas être créé dans son dossier";
    case QFileDevice::ResourceError:
        return "le disque est plein";
    case QFileDevice::RenameError:
        return "le nouveau fichier n'a pas pu remplacer l'ancien";
    case QFileDevice::PermissionsError:
        return "l'accès est refusé";
    case QFileDevice::WriteError:
        return "l'écriture a échoué";
    default:
        return "le système de fichiers a refusé l'opération";
    }
}

std::string failure(const QSaveFile &file)
{
    return frenchCause(file.error()) + " (" + fromQString(file.errorString()) + ")";
}

// A write that stops short (a full disk) leaves Qt without words for it: the system's are in
// errno, set by the last write call.
std::string writeFailure(const QSaveFile &file, int systemError)
{
    if (systemError == 0)
        return failure(file);
    const bool full = systemError == ENOSPC || systemError == EDQUOT;
    return std::string(full ? "le disque est plein" : "l'écriture a échoué") + " ("
           + std::generic_category().message(systemError) + ")";
}

} // namespace

std::optional<std::string> replaceFile(const std::string &path, std::string_view contents)
{
    const QString name = QFile::decodeName(QByteArray(path.data(), qsizetype(path.size())));
    if (QFileInfo(name).isDir())
        return "un dossier porte déjà ce nom";
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly))
        return failure(file);
    // The last bytes are written by flush(): its failure must cancel the replacement too.
    errno = 0;
    if (file.write(contents.data(), qint64(contents.size())) != qint64(contents.size()) || !file.flush()) {
        const std::string cause = writeFailure(file, errno);
        file.cancelWriting();
        return cause;
    }
    if (!file.commit())
        return failure(file);
    return std::nullopt;
}

} // namespace toolkit

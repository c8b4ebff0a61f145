/*
 * Maps errno values to short French causes, some codes sharing one text, and appends the system's
 * own message.
 */
#include "fileerror.h"

#include <cerrno>
#include <system_error>

namespace pupils {
namespace {

std::string cause(int systemError, bool creating)
{
    switch (systemError) {
    case ENOSPC:
    case EDQUOT:
        return "le disque est plein";
    case EROFS:
        return "dossier en lecture seule";
    case EACCES:
    case EPERM:
        // The same refusal is worded as a read-only folder when a file was being created, and as a
        // denied access otherwise.
        return creating ? "dossier en lecture seule" : "accès refusé";
    case ENOENT:
    case ENOTDIR:
        return "fichier introuvable";
    // open gives this for a link when called with O_NOFOLLOW.
    case ELOOP:
        return "le nom désigne un lien, pas un fichier d'élève";
    case ENAMETOOLONG:
        return "le nom du fichier est trop long pour ce dossier";
    // open with O_NONBLOCK gives this when writing to a pipe that has no reader.
    case ENXIO:
        return "un tube ou un périphérique porte ce nom, pas un fichier ordinaire";
    case EISDIR:
        return "un dossier porte déjà ce nom";
    case EIO:
        return "le disque ou le réseau ne répond plus";
    default:
        return "le système de fichiers a refusé l'opération";
    }
}

} // namespace

std::string fileErrorText(int systemError, bool creating)
{
    return cause(systemError, creating) + " (détail du système : " + std::generic_category().message(systemError) + ")";
}

} // namespace pupils

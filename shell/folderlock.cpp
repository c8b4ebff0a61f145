#include "folderlock.h"

#include "pupils/workfiles.h"
#include "toolkit/filelock.h"

std::optional<std::string> FolderLock::whileLocked(const std::string &folder, const std::string &name, bool reading,
                                                   const std::function<void()> &work)
{
    switch (toolkit::runLocked(pupils::lockPath(folder, name), wait, stale, work)) {
    case toolkit::Locked::Ran:
        return std::nullopt;
    case toolkit::Locked::Busy:
        return "son fichier est en cours d'enregistrement sur un autre ordinateur depuis trop longtemps ; "
               "réessaie dans un moment";
    case toolkit::Locked::Refused:
        break;
    }
    // Nobody saves in a folder where no lock can be made, so reading there is safe.
    if (reading) {
        work();
        return std::nullopt;
    }
    return "dossier en lecture seule : le verrou du fichier ne peut pas y être créé";
}

/*
 * Runs work on a pupil's file while a lock file in the class folder is held, and answers nothing
 * once the work has run, or a French sentence saying why it could not. The path of the lock in
 * force stays in held_ while the work runs, so that stillHeld, asked from inside that work, checks
 * that very lock. Apart from this, tidy clears a folder of locks that have passed the stale age.
 */
#include "folderlock.h"

#include "pupils/fileerror.h"
#include "pupils/shownname.h"
#include "pupils/workfiles.h"
#include "toolkit/lockfile.h"

#include <filesystem>
#include <system_error>

std::optional<std::string> FolderLock::whileLocked(const std::string &folder, const std::string &name, bool reading,
                                                   const std::function<void()> &work)
{
    const std::string path = pupils::lockPath(folder, name);
    // Work may itself lock another file: held_ then goes back to the outer lock's path afterwards,
    // or to empty, which stillHeld takes as held.
    const std::string outer = held_;
    const toolkit::Locked locked = toolkit::runLocked(path, wait, stale, [&] {
        held_ = path;
        // Restores from a destructor, so that held_ is right again even if work throws.
        struct Restore
        {
            std::string &held;
            const std::string &outer;
            ~Restore() { held = outer; }
        } restore{held_, outer};
        work();
    });
    switch (locked.outcome) {
    case toolkit::Locked::Ran:
        return std::nullopt;
    case toolkit::Locked::Busy:
        return "son fichier est enregistré sans arrêt par un autre ordinateur depuis "
            + std::to_string(wait.count() / 1000)
            + " secondes ; réessaie dans un moment (le verrou laissé par un ordinateur arrêté, même illisible ou "
              "daté dans le futur, est levé au bout de "
            + std::to_string(stale.count() / 1000) + " secondes)";
    case toolkit::Locked::Stuck:
        return "« " + pupils::shownName(path.substr(folder.size()))
            + " », le verrou laissé par un programme arrêté, ne peut pas être retiré ("
            + pupils::fileErrorText(locked.systemError) + ") ; il faut le retirer du dossier de la classe";
    case toolkit::Locked::NotAFile:
        return "« " + pupils::shownName(path.substr(folder.size()))
            + " », le verrou de son fichier, n'est pas un fichier ordinaire (un tube, un dossier ou un lien) ; "
              "il faut le retirer du dossier de la classe";
    case toolkit::Locked::Refused:
        break;
    }
    // Nobody saves in a folder where no lock can be made, so reading there is safe.
    if (reading) {
        work();
        return std::nullopt;
    }
    return "le verrou du fichier ne peut pas être créé : " + pupils::fileErrorText(locked.systemError, true);
}

bool FolderLock::stillHeld() const { return held_.empty() || toolkit::holdsLock(held_); }

void FolderLock::tidy(const std::string &folder)
{
    toolkit::removeLeftLockFiles(folder, stale);
    std::error_code error;
    // A folder that cannot be opened sets error, so the loop is skipped instead of throwing.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (pupils::isLockName(name))
            toolkit::liftIfLeft(folder + name, stale);
    }
}

#pragma once

#include <functional>
#include <optional>
#include <string>

namespace pupils {

// How the saves of one pupil's file are kept apart, on this computer and on the others that
// share the class folder: the window provides it (a lock file beside the pupil's), tests may
// fake it.
class FileLock
{
public:
    virtual ~FileLock() = default;
    // Runs work while the pupil's file is locked, waiting while another program holds the lock;
    // the pupils' folder is created first when it is missing. Returns the cause in French when
    // the lock cannot be taken: work then does not run. When reading is all work does, a
    // folder where no lock can be made (read-only) lets it run unlocked.
    virtual std::optional<std::string> whileLocked(const std::string &folder, const std::string &name, bool reading,
                                                   const std::function<void()> &work)
        = 0;

    // Whether the lock taken for the work running now is still this program's: another
    // program takes a lock over as left behind when its owner stalls too long (a share that
    // stops answering). A file replaced after that could undo the other program's save.
    virtual bool stillHeld() const { return true; }

    // Removes from folder what locks being made or taken over leave when their program is
    // killed at that moment.
    virtual void tidy(const std::string & /*folder*/) { }
};

} // namespace pupils

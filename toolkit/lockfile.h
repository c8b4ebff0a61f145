#pragma once

#include "boundary.h"

#include <chrono>
#include <functional>
#include <string>

namespace toolkit {

struct Locked
{
    enum Outcome {
        Ran, // the lock was held while work ran
        Busy, // another program kept the lock past the wait
        Refused, // no lock file can be made there (systemError says why); work did not run
        NotAFile, // something other than a regular file (a named pipe, a folder, a link) has the lock's name
        Stuck, // a lock left behind that this user may not remove (systemError says why)
    };
    Outcome outcome = Refused;
    int systemError = 0;
};

// Runs work while holding the lock file at path, a file that programs on this computer and on
// others sharing the folder create in turn. Waits up to `wait` while another one holds it. The
// lock is owned by its content (locktoken.h), which is read back to know it, never by inode:
// it appears with its content already written, so that a program killed at any moment leaves
// no lock, a whole one, or where the folder can neither link nor rename without replacing, an
// empty one. Where the folder offers record locks (fcntl), the lock file is also locked so for
// as long as it is held.
// A lock is taken over as left behind:
//  - at once when its program, on this computer, is gone;
//  - when it is whole and older than `stale`, or seen unchanged for `stale` while waiting (a
//    lock dated in the future by another computer's clock), unless a record lock says that
//    its owner still holds it;
//  - likewise when it cannot be read (made by another user);
//  - when it is empty or cut short, after a few seconds the same way.
// Two programs taking the same lock over at once never both hold it. The folder is created
// first when missing. The path is bytes, used as they are. Errors thrown by work go through,
// the lock released; the lock is released on every path, only while it still holds this
// program's content.
Locked runLocked(const std::string &path, std::chrono::milliseconds wait, std::chrono::milliseconds stale,
                 const std::function<void()> &work);

// Whether the lock at path still holds this program's content: false once another program
// took it over as left (this one having stalled longer than `stale`).
bool holdsLock(const std::string &path);

// Removes the lock at path when it is left behind by the rules of runLocked, without waiting:
// a lock seen for the first time is judged by its date alone.
void liftIfLeft(const std::string &path, std::chrono::milliseconds stale);

// Removes the files that making or taking over a lock leaves in folder when the program is
// killed at that moment: those of programs gone on this computer, and any older than `stale`.
void removeLeftLockFiles(const std::string &folder, std::chrono::milliseconds stale);

} // namespace toolkit

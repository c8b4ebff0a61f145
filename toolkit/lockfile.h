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
    };
    Outcome outcome = Refused;
    int systemError = 0;
};

// Runs work while holding the lock file at path, a file that programs on this computer and on
// others sharing the folder create in turn. Waits up to `wait` while another one holds it. The
// lock file appears with its content (program, computer) already written, so that a program
// killed at any moment leaves either no lock or a whole one. A lock left by a program that is
// gone is taken over: at once when it was on this computer, once it is older than `stale` when
// it was on another; a lock without readable content (made where files cannot be linked) once
// it is a few seconds old. The folder is created first when missing. The path is bytes, used
// as they are. Errors thrown by work go through, the lock released.
Locked runLocked(const std::string &path, std::chrono::milliseconds wait, std::chrono::milliseconds stale,
                 const std::function<void()> &work);

} // namespace toolkit

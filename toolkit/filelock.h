#pragma once

#include "boundary.h"

#include <chrono>
#include <functional>
#include <string>

namespace toolkit {

enum class Locked {
    Ran, // the lock was held while work ran
    Busy, // another program kept the lock past the wait
    Refused, // no lock file can be made there (a read-only folder); work did not run
};

// Runs work while holding the lock file at path, a file that programs on this computer and on
// others sharing the folder create in turn. Waits up to `wait` while another one holds it. A
// lock left by a program that is gone is taken over: at once when it was on this computer, once
// it is older than `stale` when it was on another. The folder is created first when missing.
// Errors thrown by work go through, the lock released.
Locked runLocked(const std::string &path, std::chrono::milliseconds wait, std::chrono::milliseconds stale,
                 const std::function<void()> &work);

} // namespace toolkit

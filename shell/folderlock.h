#pragma once

#include "pupils/filelock.h"

#include <chrono>

// The lock of a pupil's file: a lock file beside it, which every computer sharing the class
// folder respects.
class FolderLock : public pupils::FileLock
{
public:
    // How long a save waits for another one, and how old a lock of another computer must be
    // before it is taken as left by a program that is gone (a save takes well under a second).
    static constexpr std::chrono::milliseconds wait{10'000};
    static constexpr std::chrono::milliseconds stale{30'000};

    std::optional<std::string> whileLocked(const std::string &folder, const std::string &name, bool reading,
                                           const std::function<void()> &work) override;
};

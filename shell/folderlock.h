#pragma once

#include "pupils/filelock.h"

#include <chrono>
#include <string>

// The lock of a pupil's file: a lock file beside it, which every computer sharing the class
// folder respects.
class FolderLock : public pupils::FileLock
{
public:
    // How old a lock of another computer must be before it is taken as left by a program that
    // is gone (a save takes well under a second), and how long a save waits for another one:
    // a little longer, so that a lock left by a computer that stopped is always taken over.
    static constexpr std::chrono::milliseconds stale{10'000};
    static constexpr std::chrono::milliseconds wait{12'000};

    std::optional<std::string> whileLocked(const std::string &folder, const std::string &name, bool reading,
                                           const std::function<void()> &work) override;
    bool stillHeld() const override;
    // Also lifts the pupils' locks left by programs gone (the journals' too, given their folder).
    void tidy(const std::string &folder) override;

private:
    std::string held_; // the lock of the work running now
};

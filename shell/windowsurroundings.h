#pragma once

#include "engine/surroundings.h"
#include "folderlock.h"
#include "savefilewriter.h"

#include <functional>

// The game's files, dates and numbers as this computer has them: pupil files written by atomic
// replace under a lock file, today's date and the decimal separator of the user's locale.
class WindowSurroundings : public engine::Surroundings
{
public:
    pupils::FileWriter &writer() override { return writer_; }
    pupils::FileLock &lock() override { return lock_; }
    std::string today() override;
    std::string decimalSeparator() override;
    std::chrono::local_seconds now() override;
    void catchUpTicks() override
    {
        if (catchUp_)
            catchUp_();
    }
    // What brings the window's counting clock up to date.
    void setTickCatchUp(std::function<void()> catchUp) { catchUp_ = std::move(catchUp); }

private:
    SaveFileWriter writer_;
    FolderLock lock_;
    std::function<void()> catchUp_;
};

#pragma once

#include "pupils/filelock.h"
#include "pupils/filewriter.h"

#include <chrono>
#include <string>

namespace engine {

// What the game needs from the computer it runs on: the window provides it, tests fake it.
class Surroundings
{
public:
    virtual ~Surroundings() = default;

    virtual pupils::FileWriter &writer() = 0;
    virtual pupils::FileLock &lock() = 0;
    // Today in the user's short date format, as result lines record it.
    virtual std::string today() = 0;
    // The user's decimal separator, for the report's total.
    virtual std::string decimalSeparator() = 0;
    // The local time now, for the journal of games.
    virtual std::chrono::local_seconds now() = 0;
    // Before an exercise is drawn: the ticks the window's counting clock still owes are given
    // to the game (GamePlay::countTick), as every draw mixes them in.
    virtual void catchUpTicks() { }
};

} // namespace engine

#pragma once

#include <string>

namespace engine {

// The time a class gives its pupils for a game: the clock at its level's pace, two or three
// times slower, or no clock at all (the pupil ends the game, and the gauge counts points).
enum class TimeAllowance { Normal, Double, Triple, Unlimited };

// How many times longer each step of the game clock lasts; 1 without a clock, which then never
// steps.
constexpr int slowness(TimeAllowance allowance)
{
    switch (allowance) {
    case TimeAllowance::Double:
        return 2;
    case TimeAllowance::Triple:
        return 3;
    case TimeAllowance::Normal:
    case TimeAllowance::Unlimited:
        break;
    }
    return 1;
}

// What the welcome panel and the About box say of it, so that a teacher sees it is on; empty
// for the normal time.
inline std::string timeAllowanceNotice(TimeAllowance allowance)
{
    switch (allowance) {
    case TimeAllowance::Double:
        return "Temps : deux fois plus lent";
    case TimeAllowance::Triple:
        return "Temps : trois fois plus lent";
    case TimeAllowance::Unlimited:
        return "Temps : sans limite";
    case TimeAllowance::Normal:
        break;
    }
    return {};
}

} // namespace engine

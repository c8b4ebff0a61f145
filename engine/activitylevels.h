#pragma once

#include "activity.h"

namespace engine {

// The levels of an activity beside the strips game. Each activity has three, climbed by the
// strips game's rule (enough points in one game); its games run on a clock of this step,
// slowed as the strips game's by the class's time allowance.
constexpr int activityLevels = pupils::ownLevelLastLevel;
constexpr int activityStepInterval = 4000; // ms per step of an activity's game clock

// What a level of an activity draws from.
struct ActivityLevel
{
    int units; // number line: the line's length, in whole units
    int maxDenominator; // of the fraction asked, from 2
    bool cutToShow; // equal fractions: the "cut so that it can be shown" task is drawn too
    bool showOnCut; // equal fractions: the "show it on a strip cut otherwise" task is drawn
};

// Number line: denominators 2 to 5 on 0-1; then up to 12; then a line from 0 to 2 (up to 6 a
// unit, so that the graduations stay wide enough to hit). Equal fractions: denominators 2 to 5
// shown on a strip cut otherwise; then up to 6 with the cutting task alone; then both mixed.
// Strips are never cut in more than maxPieces, so a fraction of 6 is the largest that twice
// its pieces still fit.
constexpr int maxPieces = 12;
constexpr ActivityLevel activityLevel(Activity activity, int level)
{
    if (activity == Activity::NumberLine) {
        switch (level) {
        case 1:
            return {1, 5, false, false};
        case 2:
            return {1, 12, false, false};
        default:
            return {2, 6, false, false};
        }
    }
    switch (level) {
    case 1:
        return {1, 5, false, true};
    case 2:
        return {1, 6, true, false};
    default:
        return {1, 6, true, true};
    }
}

} // namespace engine

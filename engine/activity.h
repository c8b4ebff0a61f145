#pragma once

#include "pupils/activities.h"

namespace engine {

// What the game window plays: the strips game of ten levels, or one of the activities beside
// it. An activity's number is the one its result lines and journal entries record.
enum class Activity {
    Strips = 0,
    NumberLine = 3, // "La droite graduée"
    EqualFractions = 4, // "Fractions égales"
};
static_assert(int(Activity::NumberLine) == pupils::numberLineActivity);
static_assert(int(Activity::EqualFractions) == pupils::equalFractionsActivity);

} // namespace engine

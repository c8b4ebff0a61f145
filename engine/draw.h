#pragma once

#include "exercise.h"
#include "levels.h"
#include "random.h"

namespace engine {

// Draws the next exercise of a level: a row of the exercise table within the level's range that
// is not among the latest rows drawn and, in activity 2, a numerator that repeats neither of the
// last two. ticks is the count of 456 ms ticks since start-up, an offset of every draw.
Exercise drawExercise(DrawMemory &memory, const Level &level, int ticks, Random &random);

} // namespace engine

#include "draw.h"

#include "exercisetable.h"

#include <algorithm>
#include <string>

namespace engine {
namespace {

// Draws the exercise number and records it in the ring of recent ones.
int drawNumber(DrawMemory &memory, const Level &level, int ticks, Random &random)
{
    int number = 0;
    // The offset ticks is fixed during the loop, and below(max + 2) folded into max + 1 values
    // gives the value ticks mod (max + 1) twice the weight of the others.
    while (memory.drawnRecently(number, 10) || number < level.exerciseMin)
        number = (random.below(level.exerciseMax + 2) + ticks) % (level.exerciseMax + 1);
    memory.recent[std::size_t(memory.rank)] = number;
    // With exerciseMax 5 the cursor cycles over slots 1, 2, 0 (three exercises excluded);
    // from 20 up it cycles over all eleven slots.
    memory.rank = ((memory.rank + 1) % (level.exerciseMax - 2)) % 11;
    return number;
}

int drawNumerator(DrawMemory &memory, int d, int ticks, Random &random)
{
    int &drawn = memory.numeratorDrawn;
    if (d > 3) {
        // The value left by the previous exercise is the last numerator (or 0 at the first
        // one), so at least one draw is made; it never repeats either of the last two.
        while (drawn < 1 || drawn == memory.lastNumerator || drawn == memory.numeratorBeforeLast)
            drawn = (random.below(d + 1) + ticks) % d;
    } else {
        // Halves and thirds come from the tick count alone: 1 / 2, and 1 / 3 or 2 / 3.
        drawn = ticks % d;
    }
    if (drawn == 0)
        drawn = 1;
    memory.numeratorBeforeLast = memory.lastNumerator;
    memory.lastNumerator = drawn;
    return drawn;
}

} // namespace

bool DrawMemory::drawnRecently(int number, int lastSlot) const
{
    const auto end = recent.begin() + lastSlot + 1;
    return std::find(recent.begin(), end, number) != end;
}

Exercise drawExercise(DrawMemory &memory, const Level &level, int ticks, Random &random)
{
    Exercise exercise;
    exercise.number = drawNumber(memory, level, ticks, random);
    const int d = exerciseTable[std::size_t(exercise.number)].denominator;
    if (level.activity == 1) {
        exercise.pieces = d;
        exercise.instruction = " Coupe une bande unité en " + std::to_string(d) + " morceaux identiques.";
    } else {
        exercise.denominator = d;
        exercise.numerator = drawNumerator(memory, d, ticks, random);
        exercise.instruction
            = " Représente " + std::to_string(exercise.numerator) + " / " + std::to_string(d) + " de la bande unité.";
    }
    return exercise;
}

} // namespace engine

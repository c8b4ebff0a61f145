#pragma once

#include <array>
#include <string>

namespace engine {

// One exercise drawn: a row of the exercise table and what the pupil is asked to make.
struct Exercise
{
    int number = 0; // row of the exercise table
    int pieces = 0; // activity 1: the count of identical pieces to cut a strip into
    int numerator = 0; // activity 2: represent numerator / denominator of a strip
    int denominator = 0;
    std::string instruction;
};

// What the draw remembers from one exercise to the next.
struct DrawMemory
{
    std::array<int, 11> recent{}; // ring of the latest exercise numbers drawn
    int rank = 0; // next slot of the ring
    int lastNumerator = 0;
    int numeratorBeforeLast = 0;
    int numeratorDrawn = 0;

    // Forgets the rows drawn, as at the start of each game; numerators are remembered.
    void restart()
    {
        recent.fill(0);
        rank = 1;
    }
    // Whether number stands in the ring's slots 0 to lastSlot.
    bool drawnRecently(int number, int lastSlot) const;
};

} // namespace engine

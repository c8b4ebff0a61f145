#pragma once

#include "board.h"

namespace board {

// What the report and the judge both count on a board: the pieces shown, and the runs of equal
// denominators among them in number order (1 exactly when all have the same size).
struct Tally
{
    int shown = 0;
    int sizeRuns = 0;
};

Tally tally(const Board &board);

} // namespace board

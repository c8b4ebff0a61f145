/*
 * Counts shown pieces and runs of equal denominators in one pass: 2, 2, 3, 2 gives four pieces and
 * three runs.
 */
#include "tally.h"

namespace board {

Tally tally(const Board &board)
{
    Tally counted;
    int previous = 0; // no piece has denominator 0
    for (const Piece &piece : board.pieces()) {
        if (!piece.shown)
            continue;
        ++counted.shown;
        if (piece.denominator != previous) {
            previous = piece.denominator;
            ++counted.sizeRuns;
        }
    }
    return counted;
}

} // namespace board

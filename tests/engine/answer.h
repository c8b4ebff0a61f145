#pragma once

// The answer a pupil makes to the activity 1 exercise waiting, through the window's controls.

#include "support/window.h"

// A new board of one unit strip, cut into the asked number of pieces: every piece is selected
// with "Tout" before each cut.
inline void cutTheAskedPieces(TForm1 &form)
{
    support::newBoard(form, "1");
    int rest = form.game.current().exercise.pieces;
    for (int k : board::Board::cutSizes) {
        for (; rest % k == 0; rest /= k) {
            form.BitTout->click();
            support::cutButton(form, k)->click();
        }
    }
}

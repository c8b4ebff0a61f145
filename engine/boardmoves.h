#pragma once

#include "answer.h"
#include "move.h"
#include "stage.h"

namespace engine {

// The strip board's moves, as every activity played on strips takes them: a new board, cuts,
// selection, erasure and the report said in short. Other moves are ignored.
void moveOnBoard(const Move &move, Stage &stage, Answer &answer);

// The report of the board's pieces into the view: its lines, the count and reduced fraction.
void reportBoard(Stage &stage);

// The board emptied, its pieces redrawn.
void clearBoard(Stage &stage, Answer &answer);

// Unit strips on the board, each cut into pieces, each cut made on every piece at once.
void cutStripInto(board::Board &board, int pieces, int strips = 1);

} // namespace engine

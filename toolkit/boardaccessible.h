#pragma once

#include "boundary.h"

namespace toolkit {

class BoardWidget;

// Assistive technology sees each shown piece of a board as a checkable child of the board,
// named by its source and pressed like a mouse down on it; hidden pieces are not exposed.
// The board widgets install this once.
void installBoardAccessibility();

// What assistive technology is told of a board's pieces, gathered and sent once the running
// handler has returned: the states, names, showing and hiding of a few pieces one by one, or
// one change of the board's children for many. Nothing is gathered while no client listens.
// A first below 0 stands for every piece. A cursor lost with its piece is reported where it
// goes.
void noteBoardChange(BoardWidget &board, int first, int last, bool cursorLost);
// The keyboard's cursor moved, or its board took the focus: the piece is reported as focused.
void noteBoardCursorMoved(BoardWidget &board);
// The board goes: the interfaces of its pieces go with it.
void forgetBoardPieces(BoardWidget &board);

} // namespace toolkit

#pragma once

#include "boundary.h"

namespace toolkit {

class PieceSource;

enum class CursorMove { Left, Right, Up, Down, First, Last };

// The keyboard's cursor on a board: the shown piece the arrow keys are on, by index. When its
// piece is hidden or gone, the cursor goes to the piece now at the same place (the first part
// of a cut piece), else to the next in reading order (top to bottom, left to right), else the
// last. Finding that piece waits until someone asks, so that hiding thousands of pieces one
// after another does not search after each one.
class BoardCursor
{
public:
    // The piece under the cursor, or -1 when no piece is shown.
    int current(const PieceSource *source);
    // Puts the cursor on a shown piece; false when it was there already.
    bool set(const PieceSource *source, int index);
    // False when no piece lies that way.
    bool move(const PieceSource *source, CursorMove move);
    // Pieces first to last changed: a cursor on one of them that is no longer shown is lost.
    // True when it was lost then.
    bool changed(const PieceSource *source, int first, int last);
    // Another board: the cursor starts again from the first piece.
    void reset();

private:
    void lose();

    int index_ = -1;
    bool lost_ = false;
    int top_ = 0, left_ = 0; // the place of the cursor's piece, kept for when it leaves
};

} // namespace toolkit

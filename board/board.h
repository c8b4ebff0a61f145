#pragma once

#include "piece.h"

#include <vector>

namespace board {

// The strip board: the pieces in a vector indexed by number (piece n at index n - 1), with the
// operations a pupil has on them. A board exists from reset() to clear().
class Board
{
public:
    static constexpr int maxStrips = 999;
    // The board's surface in the window, in pixels.
    static constexpr int surfaceWidth = 864;
    static constexpr int surfaceHeight = 420;
    // The cut sizes, in the order of their buttons.
    static constexpr int cutSizes[] = {2, 3, 5, 7, 11};

    // A new board of n unit strips (0 to maxStrips) on a board panelWidth pixels wide:
    // groups of five strips, a wider gap between groups of ten.
    void reset(int n, int panelWidth);
    // No board at all; the unit count and the brush of deselected pieces stay.
    void clear();

    bool exists() const { return exists_; }
    const std::vector<Piece> &pieces() const { return pieces_; }
    int size() const { return int(pieces_.size()); }
    // Piece number n, 1 <= n <= size().
    const Piece &piece(int n) const { return pieces_[std::size_t(n - 1)]; }
    int unitStrips() const { return unitStrips_; }
    // The brush a piece takes when deselected: yellow on a new board, lime after any cut.
    Colour deselectedBrush() const { return deselectedBrush_; }

    // Whether cutting every selected piece in k keeps the board countable exactly: every
    // denominator, their least common multiple and the summed numerator within 32 bits.
    bool canCut(int k) const;
    // Cuts every selected piece in k parts laid side by side in its place, numbered after the
    // last piece; the piece itself is hidden. Call only when canCut(k).
    void cut(int k);

    // Toggles the mark of piece n, as a click on it does.
    void toggle(int n);
    // Marks every piece on the board.
    void selectAll();
    // Unmarks every piece, hidden ones included, giving each the brush of deselected pieces.
    void selectNone();
    // Hides the marked pieces; they keep their brush.
    void eraseSelection();

    bool operator==(const Board &) const = default;

private:
    void split(std::size_t index, int k);

    std::vector<Piece> pieces_;
    int unitStrips_ = 0;
    Colour deselectedBrush_ = colours::strip;
    bool exists_ = false;
};

} // namespace board

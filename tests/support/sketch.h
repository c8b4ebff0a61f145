#pragma once

// Boards written as short strings, for the core's tests.

#include "board/board.h"

#include <sstream>
#include <string>
#include <vector>

namespace support {

// A board of `strips` unit strips on the window's board width, with the pieces marked in
// `selected` (piece numbers) selected, as clicks would leave it.
inline board::Board stripBoard(int strips, std::vector<int> selected = {})
{
    board::Board made;
    made.reset(strips, 864);
    for (int n : selected)
        made.toggle(n);
    return made;
}

// Selects the pieces given, then cuts the selection in k.
inline void cut(board::Board &on, std::vector<int> pieces, int k)
{
    for (int n : pieces)
        on.toggle(n);
    on.cut(k);
}

// The denominators of the pieces shown, in number order.
inline std::vector<int> denominatorsShown(const board::Board &on)
{
    std::vector<int> shown;
    for (const board::Piece &piece : on.pieces())
        if (piece.shown)
            shown.push_back(piece.denominator);
    return shown;
}

// One line per piece (number, shown, pen, brush, denominator, bounds), to compare whole boards.
inline std::vector<std::string> describe(const board::Board &on)
{
    std::vector<std::string> lines;
    for (int i = 1; i <= on.size(); ++i) {
        const board::Piece &p = on.piece(i);
        std::ostringstream line;
        line << i << (p.shown ? " shown" : " hidden") << " pen " << p.pen() << " brush " << p.brush << " 1/"
             << p.denominator << " at " << p.left << "," << p.top << " " << p.width << "x" << p.height;
        lines.push_back(line.str());
    }
    return lines;
}

} // namespace support

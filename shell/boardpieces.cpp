#include "boardpieces.h"

#include <string>

toolkit::PieceLook BoardPieces::look(int index) const
{
    const board::Piece &p = piece(index);
    constexpr toolkit::Colour outline = 0x0000FF; // red
    const bool outlined = alikePieces_ > 0 && p.shown && p.denominator != alikePieces_;
    return {p.left, p.top, p.width, p.height, p.brush, outlined ? outline : p.pen(), p.shown};
}

std::string BoardPieces::hint(int index) const
{
    const board::Piece &p = piece(index);
    return p.denominator == 1 ? std::string() : std::to_string(p.denominator);
}

std::string BoardPieces::accessibleName(int index) const
{
    const board::Piece &p = piece(index);
    const std::string mark = p.selected ? ", sélectionné" : ", non sélectionné";
    return std::to_string(p.numerator) + "/" + std::to_string(p.denominator) + mark;
}

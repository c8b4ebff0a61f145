#include "boardpieces.h"

#include <string>

toolkit::PieceLook BoardPieces::look(int index) const
{
    const board::Piece &p = piece(index);
    return {p.left, p.top, p.width, p.height, p.brush, p.pen(), p.shown};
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

#pragma once

#include "toolkit/piecesource.h"

#include <string>
#include <vector>

// A board's records as plain values: a test sets them, then tells the surface what changed.
class FakePieces : public toolkit::PieceSource
{
public:
    struct Piece
    {
        toolkit::PieceLook look;
        std::string hint;
        std::string name;
        bool checked = false;
    };

    int add(int left, int top, int width, int height, toolkit::Colour brush = 0xFFFFFF, toolkit::Colour pen = 0)
    {
        pieces.push_back(
            {{left, top, width, height, brush, pen, true}, {}, "piece " + std::to_string(pieces.size()), false});
        return int(pieces.size()) - 1;
    }

    int count() const override { return int(pieces.size()); }
    toolkit::PieceLook look(int index) const override { return pieces[std::size_t(index)].look; }
    std::string hint(int index) const override { return pieces[std::size_t(index)].hint; }
    // The name alone: the window's tests read the place the board gives.
    std::string accessibleName(int index, int, int) const override { return pieces[std::size_t(index)].name; }
    bool checked(int index) const override { return pieces[std::size_t(index)].checked; }

    std::vector<Piece> pieces;
};

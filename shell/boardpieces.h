#pragma once

#include "board/board.h"
#include "toolkit/piecesource.h"

// The board's pieces as the board surface reads them: the core's records, nothing kept.
class BoardPieces : public toolkit::PieceSource
{
public:
    // Shown pieces of another size than 1/alikePieces are outlined, while it is above 0.
    BoardPieces(const board::Board &board, const int &alikePieces)
        : board_(board)
        , alikePieces_(alikePieces)
    { }

    int count() const override { return board_.size(); }
    toolkit::PieceLook look(int index) const override;
    // A cut piece tells its denominator.
    std::string hint(int index) const override;
    // Its share of the unit strip and its place: "1/5, morceau 2 sur 5".
    std::string accessibleName(int index, int place, int count) const override;
    bool checked(int index) const override { return piece(index).selected; }
    // The board as a whole: "Plateau : 3 morceaux, 1 sélectionné".
    std::string boardName() const;

private:
    const board::Piece &piece(int index) const { return board_.pieces()[std::size_t(index)]; }
    bool outlined(const board::Piece &p) const;

    const board::Board &board_;
    const int &alikePieces_;
};

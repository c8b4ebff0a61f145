/*
 * Translates the board's records into what the surface draws and what is read out for each piece.
 * Board and piece size are held by reference, so a change in either shows at the next call, and
 * both must outlive this object. The drawn mark and the spoken one come from the same test,
 * outlined(), so they agree.
 */
#include "boardpieces.h"

#include <string>

// A piece of the wrong size is outlined thick in navy: seen on the red board, the yellow and
// lime pieces, and by its width without its colour.
toolkit::PieceLook BoardPieces::look(int index) const
{
    const board::Piece &p = piece(index);
    constexpr toolkit::Colour outline = 0x800000; // navy
    const bool marked = outlined(p);
    return {p.left, p.top, p.width, p.height, p.brush, marked ? outline : p.pen(), p.shown, marked ? 3 : 1};
}

bool BoardPieces::outlined(const board::Piece &p) const
{
    // With alikePieces_ at 4, a shown piece of denominator 5 is marked and one of denominator 4 is
    // not. At 0 nothing is marked, nor is a hidden piece.
    return alikePieces_ > 0 && p.shown && p.denominator != alikePieces_;
}

std::string BoardPieces::hint(int index) const
{
    const board::Piece &p = piece(index);
    // An uncut strip has denominator 1 and gets an empty hint.
    return p.denominator == 1 ? std::string() : std::to_string(p.denominator);
}

std::string BoardPieces::accessibleName(int index, int place, int count) const
{
    const board::Piece &p = piece(index);
    return std::to_string(p.numerator) + "/" + std::to_string(p.denominator) + ", morceau " + std::to_string(place)
        + " sur " + std::to_string(count) + (outlined(p) ? ", pas de la bonne taille" : "");
}

std::string BoardPieces::boardName() const
{
    int shown = 0, selected = 0;
    for (const board::Piece &p : board_.pieces()) {
        shown += p.shown ? 1 : 0;
        selected += p.selected ? 1 : 0;
    }
    // French keeps the singular for zero, hence the test above 1: "0 morceau", "1 morceau", "2
    // morceaux".
    const std::string pieces = std::to_string(shown) + (shown > 1 ? " morceaux" : " morceau");
    const std::string marked = selected == 0
        ? "aucun sélectionné"
        : std::to_string(selected) + (selected > 1 ? " sélectionnés" : " sélectionné");
    return "Plateau : " + pieces + ", " + marked;
}

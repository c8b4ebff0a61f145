#pragma once

#include "toolkit/colour.h"

// The strip board's counters.
struct EtatPlateau
{
    int nbShapes = 0; // pieces created on the current board, hidden ones included
    int nbUnites = 0; // unit strips the board was made with
    toolkit::Colour couleurPiece = 0x00FFFF; // brush of a piece when it is deselected
    int nbParts = 0; // denominator of the piece being cut
    int nbSelection = 0; // pieces shown on the board at the last count
    int nbTailles = 0; // runs of equal denominators among them, in piece-number order
};

#pragma once

// Boards for the engine's tests, built straight through the toolkit as the strip board
// leaves them: a panel "FPanel1" and pieces "FShape1" ... in piece-number order.

#include "shell/form1.h"

#include <sstream>
#include <string>

// Puts the pieces written in `pieces` on a fresh board: each word is a piece's denominator,
// a leading "x" marks a piece no longer on the board (cut or erased), a trailing "*" a
// selected one. "x1 2 x2 6 6 6" is a unit strip cut in 2 whose second half was cut in 3.
inline void sketchBoard(TForm1 &form, const std::string &pieces, int unitStrips = 1)
{
    toolkit::Panel *panel = form.createPanel();
    panel->setName("FPanel1");
    form.nbShapes = 0;
    std::istringstream words(pieces);
    std::string word;
    while (words >> word) {
        const bool gone = word.front() == 'x';
        const bool selected = word.back() == '*';
        const std::string denominator = word.substr(gone ? 1 : 0, word.size() - gone - selected);
        toolkit::Shape *piece = form.createShape();
        piece->setName("FShape" + std::to_string(++form.nbShapes));
        piece->setParent(panel);
        piece->setHint(denominator);
        piece->setTag(1);
        piece->setBrushColour(0x00FF00);
        piece->setPenColour(selected ? 0xFFFFFF : 0);
        piece->setVisible(!gone);
    }
    form.nbUnites = unitStrips;
}

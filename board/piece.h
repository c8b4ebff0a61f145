#pragma once

// What every operation of the board shares about a piece: its name, its colours, its
// selection mark and its denominator.

#include "toolkit/colour.h"
#include "toolkit/shape.h"

#include <string>

class TForm1;

namespace toolkit {
class Form;
}

namespace couleurs {
constexpr toolkit::Colour rouge = 0x0000FF;         // the board panel
constexpr toolkit::Colour jaune = 0x00FFFF;         // a unit strip
constexpr toolkit::Colour vert = 0x00FF00;          // a piece made by cutting
constexpr toolkit::Colour marque = 0x08F7AA;        // the brush of a selected piece
constexpr toolkit::Colour blanc = 0xFFFFFF;         // the pen of a selected piece
constexpr toolkit::Colour noir = 0;                 // the pen of any other piece
} // namespace couleurs

// "FShape" followed by the piece's number (1 to nbShapes), the name it is found by.
std::string nomPiece(int numero);

// The piece of that number on the form, or null.
toolkit::Shape *trouverPiece(const toolkit::Form &form, int numero);

// A piece is selected exactly when its pen is white.
inline bool estSelectionnee(const toolkit::Shape &piece)
{
    return piece.penColour() == couleurs::blanc;
}

// The piece's denominator d, read from its hint: the piece is 1/d of a unit strip.
int denominateur(const toolkit::Shape &piece);

// The mouse-down handler every piece carries: it calls FShapeMouseDown.
toolkit::Shape::MouseDownHandler clicSurPiece(TForm1 &form);

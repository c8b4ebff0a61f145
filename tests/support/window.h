#pragma once

// Short-hands for the window's tests: everything goes through the real controls and handlers.

#include "shell/cutbuttons.h"
#include "shell/form1.h"

#include <QtGlobal>

#include <initializer_list>
#include <string>

namespace support {

// The shape that draws piece n of the board.
inline toolkit::Shape *pieceShape(const TForm1 &form, int n) { return form.pieceShapes().at(std::size_t(n - 1)); }

// Types the count in the unit field and presses "Bande unité".
inline void newBoard(TForm1 &form, const std::string &strips)
{
    form.Eunite->setText(strips);
    form.BitBtn6->click();
}

// Clicks each piece, as a mouse press on it would.
inline void click(TForm1 &form, std::initializer_list<int> pieces)
{
    for (int n : pieces) {
        toolkit::Shape *shape = pieceShape(form, n);
        shape->onMouseDown()(*shape, toolkit::MouseButton::Left, 0, 0);
    }
}

// The button that cuts in k parts.
inline toolkit::Button *cutButton(const TForm1 &form, int k)
{
    for (const CutButton &button : cutButtons)
        if (button.parts == k)
            return form.*button.member;
    qFatal("no button cuts in %d", k);
}

// Selects the pieces given and presses "Coupe en k".
inline void cut(TForm1 &form, std::initializer_list<int> pieces, int k)
{
    click(form, pieces);
    cutButton(form, k)->click();
}

// A game started at a level: "Jouer" for a pupil with that level, then "Commencer"; the board
// holds the answer only once the test builds it.
inline void startGame(TForm1 &form, int level)
{
    form.game.level = level;
    form.jouer();
    form.commence->click();
}

} // namespace support

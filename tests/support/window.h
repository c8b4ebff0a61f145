#pragma once

// Short-hands for the window's tests: everything goes through the real controls and handlers.

#include "shell/cutbuttons.h"
#include "shell/form1.h"
#include "toolkit/errors.h"

#include <QtGlobal>

#include <filesystem>
#include <fstream>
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
    for (int n : pieces)
        form.FShapeMouseDown(n);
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

// The file of a pupil at a level, with no game yet, in the window's pupils' folder.
inline void writePupil(const TForm1 &form, const std::string &name, int level)
{
    const std::string folder = form.game.pupil().folder;
    std::filesystem::create_directories(folder);
    std::ofstream(folder + name, std::ios::binary | std::ios::trunc) << "Ton niveau :\r\n"
                                                                     << level << "\r\nTes résultats :\r\n";
}

// The pupil types or picks a name in the list of ComboBox1.
inline void choose(TForm1 &form, const std::string &name)
{
    form.ComboBox1->setText(name);
    toolkit::runHandler([&] { form.ComboBox1Change(form.ComboBox1); });
}

// A game set up at a level for a pupil whose file says that level: chosen, then "Jouer".
inline void readyGame(TForm1 &form, int level, const std::string &pupil = "Léa")
{
    writePupil(form, pupil, level);
    choose(form, pupil);
    form.BitBtn1->click();
}

// A game started at a level: set up, then "Commencer"; the board holds the answer only once
// the test builds it.
inline void startGame(TForm1 &form, int level, const std::string &pupil = "Léa")
{
    readyGame(form, level, pupil);
    form.commence->click();
}

// Steps the game clock until it stops: the game ends and the end panel shows once its box is
// closed.
inline void runOutTheClock(TForm1 &form)
{
    while (form.Timer2->enabled())
        form.Timer2->tick();
}

} // namespace support

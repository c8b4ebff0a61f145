#pragma once

// Short-hands for the window's tests: everything goes through the real controls and handlers.

#include "engine/stripsbackend.h"
#include "shell/cutbuttons.h"
#include "shell/form1.h"
#include "toolkit/errors.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QWidget>
#include <QtGlobal>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

namespace support {

// What the board surface reads of piece n (from 1) to draw it.
inline toolkit::PieceLook drawnPiece(const TForm1 &form, int n) { return form.Dpanel->source()->look(n - 1); }

// The middle of piece n, in the board surface's pixels.
inline QPoint pieceMiddle(const TForm1 &form, int n)
{
    const toolkit::PieceLook look = drawnPiece(form, n);
    return {look.left + look.width / 2, look.top + look.height / 2};
}

// The colour the board surface shows at the middle of piece n, as the game writes colours.
inline toolkit::Colour shownColour(const TForm1 &form, int n)
{
    const QColor pixel = form.Dpanel->widget()->grab().toImage().pixelColor(pieceMiddle(form, n));
    return toolkit::Colour(pixel.blue() << 16 | pixel.green() << 8 | pixel.red());
}

// Answers the activity 1 exercise waiting and presses "Vérifier": a new unit strip, every piece
// selected with "Tout" before each cut, cut into the asked pieces.
inline void verifyRightAnswer(TForm1 &form)
{
    form.Eunite->setText("1");
    form.BitBtn6->click();
    int rest = static_cast<const engine::StripsBackend &>(form.game.backend()).exercise().pieces;
    for (const CutButton &button : cutButtons) {
        for (; rest % button.parts == 0; rest /= button.parts) {
            form.BitTout->click();
            (form.*button.member)->click();
        }
    }
    form.BitBtn5->click();
}

// Points won at activity 1, each answer's pause run out by Timer3: the next exercise waits.
inline void scorePoints(TForm1 &form, int points)
{
    for (int point = 0; point < points; ++point) {
        verifyRightAnswer(form);
        for (int tick = 0; tick < engine::Game::pauseTicks; ++tick)
            form.Timer3->tick();
    }
}

// Timer2 steps the game clock to the end of the game.
inline void endGame(TForm1 &form)
{
    for (int step = 0; form.Timer2->enabled() && step < engine::Game::stepsPerGame; ++step)
        form.Timer2->tick();
}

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

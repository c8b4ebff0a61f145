#pragma once

// The answers a pupil makes to the exercise waiting, through the window's controls.

#include "support/window.h"

#include <QTest>

// A new board of one unit strip, cut into the asked number of pieces (for a fraction n / d,
// into d pieces): every piece is selected with "Tout" before each cut.
inline void cutTheAskedPieces(TForm1 &form)
{
    const engine::StripsGame &game = strips(form.game);
    support::newBoard(form, "1");
    int rest = game.activity == 2 ? game.exercise.denominator : game.exercise.pieces;
    for (int k : board::Board::cutSizes) {
        for (; rest % k == 0; rest /= k) {
            form.BitTout->click();
            support::cutButton(form, k)->click();
        }
    }
}

// The fraction n / d asked: the strip cut into d pieces, then the last d - n of them erased.
inline void representTheAskedFraction(TForm1 &form)
{
    cutTheAskedPieces(form);
    const engine::Exercise &exercise = strips(form.game).exercise;
    form.BitAucun->click();
    const int last = form.game.board().size();
    for (int n = 0; n < exercise.denominator - exercise.numerator; ++n)
        support::click(form, {last - n});
    form.BitEffacer->click();
}

// Answers the activity 1 exercise right with "Vérifier", then lets the pause run out: the next
// exercise is then waiting.
inline void scorePoint(TForm1 &form)
{
    cutTheAskedPieces(form);
    form.BitBtn5->click();
    QVERIFY(form.Timer3->enabled());
    for (int tick = 0; tick < engine::Game::pauseTicks; ++tick)
        form.Timer3->tick();
    QVERIFY(!form.Timer3->enabled());
}

#pragma once

// A game played on the core alone: a computer whose files go to a temporary folder, and the
// pupil's moves as short-hands over engine::GamePlay.

#include "engine/gameplay.h"
#include "support/plaincomputer.h"
#include "support/strips.h"
#include "pupils/pupilfile.h"

#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

// The texts of the boxes of an answer.
inline QStringList boxTexts(const engine::Answer &answer)
{
    QStringList texts;
    for (const engine::Box &box : answer.boxes)
        texts << QString::fromStdString(box.text);
    return texts;
}

// The answer to the box of an answer that waits for one (the first such box).
inline engine::Answer reply(engine::GamePlay &play, const engine::Answer &answer, bool choice = true)
{
    for (const engine::Box &box : answer.boxes)
        if (box.reply != 0)
            return play.replied(box.reply, choice);
    qFatal("no box waits for a reply");
}

// A board that answers the exercise waiting: one strip cut into the asked pieces, every piece
// selected before each cut; for a fraction n / d, d pieces of which d - n are erased.
inline void makeTheAnswer(engine::GamePlay &play)
{
    const engine::Exercise &exercise = strips(play).exercise;
    const bool fraction = play.current().activity == 2;
    play.newBoard("1");
    int rest = fraction ? exercise.denominator : exercise.pieces;
    for (int k : board::Board::cutSizes) {
        for (; rest % k == 0; rest /= k) {
            play.selectAll();
            play.cut(k);
        }
    }
    if (!fraction)
        return;
    play.selectNone();
    const int last = play.board().size();
    for (int n = 0; n < exercise.denominator - exercise.numerator; ++n)
        play.toggle(last - n);
    play.eraseSelection();
}

// Answers right and lets the pause run out: the next exercise is then waiting.
inline void scorePoint(engine::GamePlay &play)
{
    makeTheAnswer(play);
    const engine::Answer judged = play.verify();
    QCOMPARE(boxTexts(judged), QStringList{"C'est bien !"});
    reply(play, judged);
    for (int tick = 0; tick < engine::Game::pauseTicks; ++tick)
        play.pauseTick();
}

// Steps the clock to the end of the game and closes "C'est fini pour cette fois.".
inline engine::Answer endGame(engine::GamePlay &play)
{
    engine::Answer last;
    while (play.view().gameClock.running)
        last = play.clockStep();
    return reply(play, last);
}

inline std::vector<std::string> fileLines(const std::string &path)
{
    return pupils::readPupilFile(path, "pupil").lines;
}

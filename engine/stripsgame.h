#pragma once

#include "board/tally.h"
#include "exercise.h"
#include "game.h"
#include "judging.h"
#include "levels.h"
#include "random.h"

namespace engine {

// The strips game's rules over a game's clock and score: the level table, the draw of its
// exercises, and its judging; a wrong answer slows every later step.
struct StripsGame : Game
{
    static constexpr int slowDownPerMistake = 250; // ms added to each step per wrong answer

    Exercise exercise;
    DrawMemory memory;

    // Sets the game up for its level (brought within 1 to 10) and starts it afresh; the clock's
    // steps last as the level and the time allowance say.
    const Level &setUp();
    // A fresh game at the same level: no points, no progression, no recent exercise.
    void restart();
    // Draws the next exercise; ticks is the count of 456 ms ticks since start-up.
    void propose(int ticks, Random &random);
    // The verdict on the board for the exercise waiting; a right answer scores a point and
    // starts the pause, a wrong one lets the pupil try again.
    Verdict judge(const board::Tally &tally, int unitStrips, int shownNumerator, int shownDenominator);
    void mistake() { Game::mistake(slowDownPerMistake); }
};

} // namespace engine

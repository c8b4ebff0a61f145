#pragma once

#include "draw.h"
#include "exercise.h"
#include "judging.h"
#include "levels.h"
#include "random.h"
#include "timeallowance.h"

namespace engine {

// One pupil's games, as the clock, the draw and the judging see them: the level, the clock's
// progression over 100 steps, the score, the exercise waiting for an answer and the short pause
// after a right one. The window feeds it ticks and answers and shows what it holds.
struct Game
{
    static constexpr int stepsPerGame = 100;
    static constexpr int slowDownPerMistake = 250; // ms added to each step per wrong answer
    static constexpr int pauseTickInterval = 100; // ms per tick of the pause after a right answer
    static constexpr int pauseTicks = 5;

    TimeAllowance allowance = TimeAllowance::Normal; // read at each set-up
    int level = firstLevel; // as the pupil file says; played within 1 to 10
    int activity = 1;
    int stepInterval = levels[0].stepInterval;
    int progression = 0; // clock steps of the current game, 0 to 100
    int score = 0;
    bool judging = false; // while an answer is judged or the pause after a right one runs
    int pauseElapsed = 0;
    int gamesEnded = 0; // games ended by the clock since start-up
    Exercise exercise;
    DrawMemory memory;

    // False when the game has no clock: it lasts until the pupil ends it.
    bool timed() const { return allowance != TimeAllowance::Unlimited; }
    // How full the gauge is, 0 to 100: the clock's progression, or without a clock the points
    // toward the pass mark (full from the points that move the pupil up).
    int gaugeProgress() const;

    // Sets the game up for its level (brought within 1 to 10) and starts it afresh; the clock's
    // steps last as the level and the time allowance say.
    const Level &setUp();
    // A fresh game at the same level: no points, no progression, no recent exercise.
    void restart();
    // Draws the next exercise; ticks is the count of 456 ms ticks since start-up.
    void propose(int ticks, Random &random);

    enum class Step { Going, Over };
    // One step of the clock; Over once, at the last step.
    Step step();
    // The pupil ends a game without clock: it ends as one whose clock ran out.
    void finish();

    // The verdict on the board for the exercise waiting; a right answer scores a point and
    // starts the pause, a wrong one slows the clock down and lets the pupil try again.
    Verdict judge(const board::Tally &tally, int unitStrips, int shownNumerator, int shownDenominator);
    // After a wrong answer: every later step is longer (as much slower as the whole clock), and
    // the pupil may try again.
    void mistake();
    // After a right answer: true at the tick that ends the pause, when the next exercise is due.
    bool pauseTick();
};

} // namespace engine

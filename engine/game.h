#pragma once

#include "timeallowance.h"

namespace engine {

// The game under way, whatever its activity: its level, the clock's progression over 100 steps,
// the score, and the judging and short pause after a right answer. The window feeds it ticks and
// answers and shows what it holds.
struct Game
{
    static constexpr int stepsPerGame = 100;
    static constexpr int pauseTickInterval = 100; // ms per tick of the pause after a right answer
    static constexpr int pauseTicks = 5;

    TimeAllowance allowance = TimeAllowance::Normal; // read at each set-up
    int level = 1; // of the activity played
    int activity = 1; // the number its result line records
    int stepInterval = 2000; // ms
    int progression = 0; // clock steps of the current game, 0 to 100
    int score = 0;
    bool judging = false; // while an answer is judged or the pause after a right one runs
    int pauseElapsed = 0;
    int gamesEnded = 0; // games ended since start-up

    // False when the game has no clock: it lasts until the pupil ends it.
    bool timed() const { return allowance != TimeAllowance::Unlimited; }
    // How full the gauge is, 0 to 100: the clock's progression, or without a clock the points
    // toward the pass mark (full from the points that move the pupil up).
    int gaugeProgress() const;

    // Sets the game up with steps of interval ms, slowed by the time allowance, and starts it
    // afresh.
    void setUp(int interval);
    // A fresh game: no points, no progression.
    void restart();

    enum class Step { Going, Over };
    // One step of the clock; Over once, at the last step.
    Step step();
    // The pupil ends a game without clock: it ends as one whose clock ran out.
    void finish();

    // A right answer scores a point and starts the pause.
    void scored();
    // After a wrong answer: every later step is longer by slowDown ms (as much slower as the
    // whole clock), and the pupil may try again.
    void mistake(int slowDown);
    // After a right answer: true at the tick that ends the pause, when the next exercise is due.
    bool pauseTick();
};

} // namespace engine

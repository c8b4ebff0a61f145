#include "game.h"

namespace engine {

const Level &Game::setUp()
{
    level = playedLevel(level);
    const Level &row = levelRow(level);
    activity = row.activity;
    stepInterval = row.stepInterval;
    restart();
    return row;
}

void Game::restart()
{
    memory.restart();
    score = 0;
    progression = 0;
}

void Game::propose(int ticks, Random &random)
{
    exercise = drawExercise(memory, levelRow(level), ticks, random);
    judging = false;
}

Game::Step Game::step()
{
    ++progression;
    if (progression != stepsPerGame)
        return Step::Going;
    ++gamesEnded;
    return Step::Over;
}

Verdict Game::judge(const board::Tally &tally, int unitStrips, int shownNumerator, int shownDenominator)
{
    judging = true;
    const Verdict verdict = activity == 1
        ? judgeCutting(tally, unitStrips, exercise.pieces)
        : judgeFraction(shownNumerator, shownDenominator, exercise.numerator, exercise.denominator);
    if (verdict.right) {
        ++score;
        pauseElapsed = 0;
    }
    return verdict;
}

void Game::mistake()
{
    stepInterval += slowDownPerMistake;
    judging = false;
}

bool Game::pauseTick() { return ++pauseElapsed == pauseTicks; }

} // namespace engine

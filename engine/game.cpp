#include "game.h"

#include "pupils/progression.h"

#include <algorithm>

namespace engine {

const Level &Game::setUp()
{
    level = playedLevel(level);
    const Level &row = levelRow(level);
    activity = row.activity;
    stepInterval = row.stepInterval * slowness(allowance);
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

void Game::finish() { ++gamesEnded; }

int Game::gaugeProgress() const
{
    if (timed())
        return progression;
    return std::min(score, pupils::pointsToPass) * 100 / pupils::pointsToPass;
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
    stepInterval += slowDownPerMistake * slowness(allowance);
    judging = false;
}

bool Game::pauseTick() { return ++pauseElapsed == pauseTicks; }

} // namespace engine

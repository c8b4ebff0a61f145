/*
 * Joins the level table, the draw and the judging to the base game's clock and score.
 */
#include "stripsgame.h"

#include "draw.h"

namespace engine {

const Level &StripsGame::setUp()
{
    // Brought into range first: the row, the activity and later draws all read this level.
    level = playedLevel(level);
    const Level &row = levelRow(level);
    activity = row.activity;
    Game::setUp(row.stepInterval);
    memory.restart();
    return row;
}

void StripsGame::restart()
{
    Game::restart();
    memory.restart();
}

void StripsGame::propose(int ticks, Random &random)
{
    exercise = drawExercise(memory, levelRow(level), ticks, random);
    judging = false;
}

Verdict StripsGame::judge(const board::Tally &tally, int unitStrips, int shownNumerator, int shownDenominator)
{
    // Set before the verdict and kept after a right or a wrong one; propose clears it.
    judging = true;
    const Verdict verdict = activity == 1
        ? judgeCutting(tally, unitStrips, exercise.pieces)
        : judgeFraction(shownNumerator, shownDenominator, exercise.numerator, exercise.denominator);
    if (verdict.right)
        scored();
    return verdict;
}

} // namespace engine

/*
 * Keeps one game's clock, points and pause; gamesEnded rises on both endings, so a box answered
 * late can tell that its game is over.
 */
#include "game.h"

#include "pupils/progression.h"

#include <algorithm>

namespace engine {

void Game::setUp(int interval)
{
    stepInterval = interval * slowness(allowance);
    restart();
}

void Game::restart()
{
    score = 0;
    progression = 0;
}

Game::Step Game::step()
{
    ++progression;
    // Testing for equality reports Over once: a step past 100 returns Going and counts no second
    // ending.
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

void Game::scored()
{
    ++score;
    pauseElapsed = 0;
}

void Game::mistake(int slowDown)
{
    stepInterval += slowDown * slowness(allowance);
    judging = false;
}

bool Game::pauseTick() { return ++pauseElapsed == pauseTicks; }

} // namespace engine

/*
 * Turns a game's points into the level that follows and a result line, then words that outcome for
 * the pupil.
 */
#include "progression.h"

#include "resultline.h"

namespace pupils {

GameResult gameResult(int level, int activity, int points, const std::string &date)
{
    // Reaching pointsToPass exactly is enough: at level 3, 10 points give level 4 and 9 leave 3.
    return {level, points >= pointsToPass ? level + 1 : level, ::resultLine(date, level, activity, points), points};
}

std::string endOfGameMessage(const GameResult &result)
{
    const std::string level = std::to_string(result.levelAfter);
    return result.promoted() ? "Bravo !\rTu passes au niveau " + level + "."
                             : "Pas assez de points.\rTu restes au niveau " + level + ".";
}

} // namespace pupils

#pragma once

#include <string>

namespace pupils {

constexpr int pointsToPass = 10;

// What a game with points leaves: the level it was played at, the pupil's level after it (one
// up from pointsToPass points), and the line it adds to the pupil's file.
struct GameResult
{
    int levelPlayed;
    int levelAfter;
    std::string line;
    int points = 0;
    bool promoted() const { return levelAfter != levelPlayed; }
};

GameResult gameResult(int level, int activity, int points, const std::string &date);

// What the end-of-game panel says of it.
std::string endOfGameMessage(const GameResult &result);

} // namespace pupils

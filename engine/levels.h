#pragma once

#include <array>

namespace engine {

// What a level sets: its activity, the length of a clock step, the rows of the exercise table
// it draws from, and whether the level set-up shows the piece counter (activity 2 shows it
// anyway, with the rest of the selection tools).
struct Level
{
    int activity; // 1: cut a unit strip into N identical pieces; 2: represent n / d of it
    int stepInterval; // ms per step of the game clock
    int exerciseMin;
    int exerciseMax;
    bool counterShown;
};

constexpr int firstLevel = 1;
constexpr int lastLevel = 10;

// Levels 1 to 10, at index level - 1.
inline constexpr std::array<Level, 10> levels{{
    {1, 2000, 1, 5, false},
    {1, 2500, 1, 20, false},
    {1, 3000, 1, 37, true},
    {1, 3000, 1, 57, true},
    {1, 3500, 21, 57, true},
    {2, 3000, 1, 5, false},
    {2, 3500, 1, 20, false},
    {2, 4000, 1, 37, false},
    {2, 4500, 1, 57, false},
    {2, 5000, 21, 57, false},
}};

// A level as played: above 10 is 10; below 1 (only an edited pupil file gives one) is 1, so that
// the draw always has a range to draw from.
constexpr int playedLevel(int level) { return level > lastLevel ? lastLevel : level < firstLevel ? firstLevel : level; }

constexpr const Level &levelRow(int level) { return levels[std::size_t(playedLevel(level) - 1)]; }

} // namespace engine

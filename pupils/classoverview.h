#pragma once

// Figures of a whole class: how many pupils play at each level of an activity, and how many
// games were played in each of the last weeks.

#include "playedgame.h"

#include <chrono>
#include <span>
#include <vector>

struct LevelCounts
{
    std::vector<int> playing; // pupils at each level 1 to the activity's lastLevel (index 0 is level 1)
    int finished = 0; // pupils past its last level
};

// Pupils at each level of an activity of `lastLevel` levels, from the level each pupil's next
// game starts from: a level below 1 counts as 1, one past lastLevel as finished.
LevelCounts pupilsPerLevel(std::span<const int> levels, int lastLevel);

// A pupil's week at a glance, in the week (Monday to Sunday) that holds today and the week
// before: games played and levels gained, of every activity given; and this week the games left
// early and the time played, which the journal alone knows. A level is gained by a game of
// pupils::pointsToPass or more at a level of its activity that no earlier game given passed.
struct WeekFigures
{
    int gamesThisWeek = 0;
    int gamesLastWeek = 0;
    int levelsThisWeek = 0;
    int levelsLastWeek = 0;
    int leftEarlyThisWeek = 0;
    std::chrono::seconds timeThisWeek{0};

    WeekFigures &operator+=(const WeekFigures &other);
};

// `games`: the pupil's games of every activity, oldest first.
WeekFigures weekFigures(std::span<const PlayedGame> games, std::chrono::sys_days today);

// Games played in each of the last `weeks` weeks, oldest first, the last one being the week
// (Monday to Sunday) that holds `today`. Games whose date cannot be read are left out.
std::vector<int> gamesPerWeek(std::span<const std::vector<PlayedGame> *const> pupils, std::chrono::sys_days today,
                              int weeks);

// The Monday that starts the week holding the day.
std::chrono::sys_days startOfWeek(std::chrono::sys_days day);

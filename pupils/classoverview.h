#pragma once

// Figures of a whole class: how many pupils play at each level, and how many games were
// played in each of the last weeks.

#include "engine/levels.h"
#include "playedgame.h"
#include "pupilhistory.h"

#include <array>
#include <chrono>
#include <span>
#include <vector>

struct LevelCounts
{
    std::array<int, engine::lastLevel> playing{}; // pupils at each level 1 to engine::lastLevel (index 0 is level 1)
    int finished = 0; // pupils whose stored level is past the highest: they have finished
};

// Pupils at each level, a level below 1 counting as 1. Files that are not pupil files are
// left out.
LevelCounts pupilsPerLevel(std::span<const PupilHistory *const> pupils);

// A pupil's week at a glance: games played and levels gained (games of pupils::pointsToPass or
// more) in the week (Monday to Sunday) that holds today, and in the week before.
struct WeekFigures
{
    int gamesThisWeek = 0;
    int gamesLastWeek = 0;
    int levelsThisWeek = 0;
    int levelsLastWeek = 0;

    WeekFigures &operator+=(const WeekFigures &other);
};

WeekFigures weekFigures(std::span<const PlayedGame> games, std::chrono::sys_days today);

// Games played in each of the last `weeks` weeks, oldest first, the last one being the week
// (Monday to Sunday) that holds `today`. Games whose date cannot be read are left out.
std::vector<int> gamesPerWeek(std::span<const std::vector<PlayedGame> *const> pupils, std::chrono::sys_days today,
                              int weeks);

// The Monday that starts the week holding the day.
std::chrono::sys_days startOfWeek(std::chrono::sys_days day);

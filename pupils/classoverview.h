#pragma once

// Figures of a whole class: how many pupils play at each level, and how many games were
// played in each of the last weeks.

#include "pupilhistory.h"

#include <array>
#include <chrono>
#include <span>
#include <vector>

constexpr int highestLevel = 10;

// Pupils at each level 1 to highestLevel (index 0 is level 1). A stored level above the
// highest counts as the highest, since that is the level such a pupil plays at; a level
// below 1 counts as 1. Files that are not pupil files are left out.
std::array<int, highestLevel> pupilsPerLevel(std::span<const PupilHistory *const> pupils);

// Games played in each of the last `weeks` weeks, oldest first, the last one being the week
// (Monday to Sunday) that holds `today`. Games whose date cannot be read are left out.
std::vector<int> gamesPerWeek(std::span<const PupilHistory *const> pupils, std::chrono::sys_days today, int weeks);

// The Monday that starts the week holding the day.
std::chrono::sys_days startOfWeek(std::chrono::sys_days day);

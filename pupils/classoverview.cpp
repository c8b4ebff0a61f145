#include "classoverview.h"

#include <algorithm>

std::array<int, highestLevel> pupilsPerLevel(std::span<const PupilHistory *const> pupils)
{
    std::array<int, highestLevel> counts{};
    for (const PupilHistory *pupil : pupils) {
        if (pupil->recognised)
            ++counts[std::size_t(std::clamp(pupil->level, 1, highestLevel) - 1)];
    }
    return counts;
}

std::chrono::sys_days startOfWeek(std::chrono::sys_days day)
{
    return day - (std::chrono::weekday(day) - std::chrono::Monday);
}

std::vector<int> gamesPerWeek(std::span<const PupilHistory *const> pupils, std::chrono::sys_days today, int weeks)
{
    std::vector<int> counts(std::size_t(std::max(weeks, 0)), 0);
    if (counts.empty())
        return counts;
    const std::chrono::sys_days first = startOfWeek(today) - std::chrono::weeks(weeks - 1);
    const std::chrono::sys_days end = startOfWeek(today) + std::chrono::weeks(1);
    for (const PupilHistory *pupil : pupils) {
        for (const ResultLine &game : pupil->games) {
            if (!game.date)
                continue;
            const std::chrono::sys_days day(*game.date);
            if (day >= first && day < end)
                ++counts[std::size_t((day - first).count() / 7)];
        }
    }
    return counts;
}

#include "classoverview.h"

#include <algorithm>

LevelCounts pupilsPerLevel(std::span<const PupilHistory *const> pupils)
{
    LevelCounts counts;
    for (const PupilHistory *pupil : pupils) {
        if (!pupil->recognised)
            continue;
        if (pupil->level > engine::lastLevel)
            ++counts.finished;
        else
            ++counts.playing[std::size_t(std::max(pupil->level, 1) - 1)];
    }
    return counts;
}

WeekFigures &WeekFigures::operator+=(const WeekFigures &other)
{
    gamesThisWeek += other.gamesThisWeek;
    gamesLastWeek += other.gamesLastWeek;
    levelsThisWeek += other.levelsThisWeek;
    levelsLastWeek += other.levelsLastWeek;
    return *this;
}

WeekFigures weekFigures(std::span<const PlayedGame> games, std::chrono::sys_days today)
{
    WeekFigures figures;
    const std::chrono::sys_days thisWeek = startOfWeek(today);
    const std::chrono::sys_days lastWeek = thisWeek - std::chrono::weeks(1);
    const std::chrono::sys_days nextWeek = thisWeek + std::chrono::weeks(1);
    for (const PlayedGame &game : games) {
        if (!game.day || *game.day < lastWeek || *game.day >= nextWeek)
            continue;
        const bool current = *game.day >= thisWeek;
        ++(current ? figures.gamesThisWeek : figures.gamesLastWeek);
        if (game.points >= pupils::pointsToPass)
            ++(current ? figures.levelsThisWeek : figures.levelsLastWeek);
    }
    return figures;
}

std::chrono::sys_days startOfWeek(std::chrono::sys_days day)
{
    return day - (std::chrono::weekday(day) - std::chrono::Monday);
}

std::vector<int> gamesPerWeek(std::span<const std::vector<PlayedGame> *const> pupils, std::chrono::sys_days today,
                              int weeks)
{
    std::vector<int> counts(std::size_t(std::max(weeks, 0)), 0);
    if (counts.empty())
        return counts;
    const std::chrono::sys_days first = startOfWeek(today) - std::chrono::weeks(weeks - 1);
    const std::chrono::sys_days end = startOfWeek(today) + std::chrono::weeks(1);
    for (const std::vector<PlayedGame> *games : pupils) {
        for (const PlayedGame &game : *games) {
            if (game.day && *game.day >= first && *game.day < end)
                ++counts[std::size_t((*game.day - first).count() / 7)];
        }
    }
    return counts;
}

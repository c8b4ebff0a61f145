/*
 * Sums up levels and games for a class overview. Weeks start on Monday and end just before the
 * next one, so a dated game falls in a single week; games without a day enter no weekly count.
 * weekFigures takes one pupil's games at a time, and += adds the results together.
 */
#include "classoverview.h"

#include "progression.h"

#include <algorithm>
#include <set>
#include <utility>

LevelCounts pupilsPerLevel(std::span<const int> levels, int lastLevel)
{
    LevelCounts counts;
    counts.playing.assign(std::size_t(std::max(lastLevel, 1)), 0);
    for (int level : levels) {
        // With lastLevel 5, level 6 counts as finished, level 5 goes to the last slot, and 0 or
        // less to the first.
        if (level > lastLevel)
            ++counts.finished;
        else
            ++counts.playing[std::size_t(std::max(level, 1) - 1)];
    }
    return counts;
}

WeekFigures &WeekFigures::operator+=(const WeekFigures &other)
{
    gamesThisWeek += other.gamesThisWeek;
    gamesLastWeek += other.gamesLastWeek;
    levelsThisWeek += other.levelsThisWeek;
    levelsLastWeek += other.levelsLastWeek;
    leftEarlyThisWeek += other.leftEarlyThisWeek;
    timeThisWeek += other.timeThisWeek;
    return *this;
}

WeekFigures weekFigures(std::span<const PlayedGame> games, std::chrono::sys_days today)
{
    WeekFigures figures;
    const std::chrono::sys_days thisWeek = startOfWeek(today);
    const std::chrono::sys_days lastWeek = thisWeek - std::chrono::weeks(1);
    const std::chrono::sys_days nextWeek = thisWeek + std::chrono::weeks(1);
    // The key holds no pupil: games of two pupils mixed together would hide one's passed level
    // behind the other's.
    std::set<std::pair<std::size_t, int>> passed; // (activity, level)
    for (const PlayedGame &game : games) {
        // Done before the date check, so that a level passed in an older or undated game is not
        // counted as gained again. This relies on the games coming oldest first.
        const bool gained
            = game.points >= pupils::pointsToPass && passed.insert({game.activity, game.level}).second;
        if (!game.day || *game.day < lastWeek || *game.day >= nextWeek)
            continue;
        const bool current = *game.day >= thisWeek;
        ++(current ? figures.gamesThisWeek : figures.gamesLastWeek);
        if (gained)
            ++(current ? figures.levelsThisWeek : figures.levelsLastWeek);
        if (current) {
            figures.leftEarlyThisWeek += game.leftEarly ? 1 : 0;
            figures.timeThisWeek += game.duration.value_or(std::chrono::seconds(0));
        }
    }
    return figures;
}

std::chrono::sys_days startOfWeek(std::chrono::sys_days day)
{
    // Weekday subtraction wraps to 0 to 6 days: a Monday stays put, a Sunday goes back 6.
    return day - (std::chrono::weekday(day) - std::chrono::Monday);
}

std::vector<int> gamesPerWeek(std::span<const std::vector<PlayedGame> *const> pupils, std::chrono::sys_days today,
                              int weeks)
{
    std::vector<int> counts(std::size_t(std::max(weeks, 0)), 0);
    if (counts.empty())
        return counts;
    // The current week takes the last slot: with weeks at 3, the count starts two Mondays before
    // this week's.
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

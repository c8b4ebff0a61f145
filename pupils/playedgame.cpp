#include "playedgame.h"

#include "activities.h"

#include <algorithm>

namespace {

std::chrono::sys_days dayOf(std::chrono::local_seconds time)
{
    return std::chrono::sys_days(std::chrono::floor<std::chrono::days>(time).time_since_epoch());
}

bool isJournalled(const pupils::Journal *journal) { return journal && !journal->entries.empty(); }

} // namespace

std::vector<PlayedGame> activityGames(const PupilHistory &history, const pupils::Journal *journal,
                                      std::size_t activity)
{
    const core::ActivityRow &row = core::activities[activity];
    std::vector<PlayedGame> games;
    // The journal's first entry, whatever its activity, is the day from which it knows every game.
    const bool journalled = isJournalled(journal);
    const std::chrono::sys_days journalStart
        = journalled ? dayOf(journal->entries.front().ended) : std::chrono::sys_days::max();
    const std::vector<ResultLine> &lines = pupils::isStripsActivity(row.firstNumber) ? history.games : history.otherActivityGames;
    for (const ResultLine &line : lines) {
        const std::optional<std::chrono::sys_days> day
            = line.date ? std::optional(std::chrono::sys_days(*line.date)) : std::nullopt;
        if (!row.records(line.activity) || (journalled && (!day || *day >= journalStart)))
            continue;
        games.push_back({day, line.level, line.points, activity, std::nullopt, std::nullopt, false});
    }
    if (journalled) {
        for (const pupils::JournalEntry &entry : journal->entries) {
            if (row.records(entry.activity))
                games.push_back({dayOf(entry.ended), entry.level, entry.points, activity, entry.ended, entry.duration,
                                 entry.end == pupils::JournalEntry::End::LeftEarly});
        }
    }
    return games;
}

std::vector<PlayedGame> playedGames(const PupilHistory &history, const pupils::Journal *journal)
{
    return activityGames(history, journal, 0);
}

std::vector<PlayedGame> mergedGames(const std::vector<std::vector<PlayedGame>> &perActivity)
{
    // Each game sorted by its day; a game of no readable date by the day of the game before it
    // in its activity, so that it keeps its place after it.
    using Day = std::chrono::sys_days;
    std::vector<std::pair<Day, const PlayedGame *>> keyed;
    for (const std::vector<PlayedGame> &activity : perActivity) {
        Day previous = Day::min();
        for (const PlayedGame &game : activity) {
            previous = game.day.value_or(previous);
            keyed.emplace_back(previous, &game);
        }
    }
    // A game known by its day alone (a file's line) comes before the timed games of that day:
    // the journal knows every game of its days, so both never share one.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) {
        if (a.first != b.first)
            return a.first < b.first;
        if (a.second->ended && b.second->ended)
            return *a.second->ended < *b.second->ended;
        return !a.second->ended && b.second->ended;
    });
    std::vector<PlayedGame> games;
    games.reserve(keyed.size());
    for (const auto &[day, game] : keyed)
        games.push_back(*game);
    return games;
}

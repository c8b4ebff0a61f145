#include "playedgame.h"

namespace {

std::chrono::sys_days dayOf(std::chrono::local_seconds time)
{
    return std::chrono::sys_days(std::chrono::floor<std::chrono::days>(time).time_since_epoch());
}

} // namespace

std::vector<PlayedGame> playedGames(const PupilHistory &history, const pupils::Journal *journal)
{
    std::vector<PlayedGame> games;
    const bool journalled = journal && !journal->entries.empty();
    const std::chrono::sys_days journalStart
        = journalled ? dayOf(journal->entries.front().ended) : std::chrono::sys_days::max();
    for (const ResultLine &line : history.games) {
        const std::optional<std::chrono::sys_days> day
            = line.date ? std::optional(std::chrono::sys_days(*line.date)) : std::nullopt;
        if (journalled && (!day || *day >= journalStart))
            continue;
        games.push_back({day, line.level, line.points});
    }
    if (journalled) {
        for (const pupils::JournalEntry &entry : journal->entries)
            games.push_back({dayOf(entry.ended), entry.level, entry.points});
    }
    return games;
}

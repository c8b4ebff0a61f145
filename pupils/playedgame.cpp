#include "playedgame.h"

#include "activities.h"

#include <functional>

namespace {

std::chrono::sys_days dayOf(std::chrono::local_seconds time)
{
    return std::chrono::sys_days(std::chrono::floor<std::chrono::days>(time).time_since_epoch());
}

// The file's lines and the journal's entries of the activities `kept` accepts. The journal's
// first entry, whatever its activity, is the day from which the journal knows every game.
std::vector<PlayedGame> gamesOf(const std::vector<ResultLine> &lines, const pupils::Journal *journal,
                                const std::function<bool(int activity)> &kept)
{
    std::vector<PlayedGame> games;
    const bool journalled = journal && !journal->entries.empty();
    const std::chrono::sys_days journalStart
        = journalled ? dayOf(journal->entries.front().ended) : std::chrono::sys_days::max();
    for (const ResultLine &line : lines) {
        const std::optional<std::chrono::sys_days> day
            = line.date ? std::optional(std::chrono::sys_days(*line.date)) : std::nullopt;
        if (!kept(line.activity) || (journalled && (!day || *day >= journalStart)))
            continue;
        games.push_back({day, line.level, line.points});
    }
    if (journalled) {
        for (const pupils::JournalEntry &entry : journal->entries) {
            if (kept(entry.activity))
                games.push_back({dayOf(entry.ended), entry.level, entry.points});
        }
    }
    return games;
}

} // namespace

std::vector<PlayedGame> playedGames(const PupilHistory &history, const pupils::Journal *journal)
{
    return gamesOf(history.games, journal, pupils::isStripsActivity);
}

std::vector<PlayedGame> activityGames(const PupilHistory &history, const pupils::Journal *journal, int activity)
{
    return gamesOf(history.otherActivityGames, journal, [activity](int other) { return other == activity; });
}

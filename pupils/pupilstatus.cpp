/*
 * Reduces a pupil's games to one status and the figures behind it. pupilStatus first fills the
 * averages and the longest current plateau, then goes through the rules in order and returns at
 * the first that applies. The figures are therefore present whatever the kind, except daysInactive
 * and falling, which are set only on the way to their own rule. The games must come oldest first,
 * since the averages and plateaus are taken from the end of the list.
 */
#include "pupilstatus.h"

#include "core/activities.h"
#include "progression.h"

#include <algorithm>
#include <numeric>

namespace {

std::optional<double> averageOf(std::span<const PlayedGame> games)
{
    if (games.empty())
        return std::nullopt;
    const auto add = [](double total, const PlayedGame &game) { return total + game.points; };
    return std::accumulate(games.begin(), games.end(), 0.0, add) / double(games.size());
}

// The plateau the last games of the activity end on: the games in a row at the level of its
// last game, none of them passing.
void findPlateau(std::span<const PlayedGame> games, std::size_t activity, PupilStatus &status)
{
    std::optional<int> level;
    int length = 0;
    std::optional<std::chrono::sys_days> since;
    // Walks back from the newest game. Games of other activities are skipped without ending the
    // run; a change of level or a pass ends it. At one level, points of 4, 12, 6, 7 give a length
    // of 2.
    for (auto game = games.rbegin(); game != games.rend(); ++game) {
        if (game->activity != activity)
            continue;
        if (level && game->level != *level)
            break;
        if (game->points >= pupils::pointsToPass)
            break;
        level = game->level;
        ++length;
        // Overwritten at each step back, so it ends as the day of the earliest dated game of the
        // run; undated games count in the length only.
        if (game->day)
            since = game->day;
    }
    // Strictly longer, so on a tie the activity with the lower row is kept.
    if (length > status.plateauLength) {
        status.plateauActivity = activity;
        status.plateauLevel = level.value_or(0);
        status.plateauLength = length;
        status.plateauSince = since;
    }
}

} // namespace

std::optional<std::chrono::sys_days> lastDayPlayed(std::span<const PlayedGame> games)
{
    std::optional<std::chrono::sys_days> last;
    for (const PlayedGame &game : games) {
        // Compares the days instead of taking the last game's, because undated games may follow
        // and dates need not be in order.
        if (game.day && (!last || *game.day > *last))
            last = game.day;
    }
    return last;
}

PupilStatus pupilStatus(int stripsLevel, std::span<const PlayedGame> games, std::chrono::sys_days today)
{
    using namespace pupilstatus;
    using Kind = PupilStatus::Kind;
    PupilStatus status;
    status.gamesPlayed = int(games.size());
    const std::size_t recent = std::min<std::size_t>(recentGames, games.size());
    const std::span<const PlayedGame> before = games.first(games.size() - recent);
    status.recentAverage = averageOf(games.last(recent));
    // Takes what is there when fewer remain: of 7 games, the last 5 make the recent average and
    // the first 2 the previous one.
    status.previousAverage = averageOf(before.last(std::min<std::size_t>(recentGames, before.size())));
    for (std::size_t activity = 0; activity < core::activities.size(); ++activity)
        findPlateau(games, activity, status);
    // Returns a copy of status as it stands, so a field must be set before this is called.
    const auto kind = [&](Kind k) {
        status.kind = k;
        return status;
    };
    if (stripsLevel > core::stripsGame().lastLevel)
        return kind(Kind::Finished);
    if (games.empty())
        return kind(Kind::NeverPlayed);
    // A last game of no readable date (a date written in a form no one reads) may be recent: it
    // tells no absence.
    if (const auto last = lastDayPlayed(games);
        last && games.back().day && (today - *last).count() >= inactiveAfterDays) {
        status.daysInactive = int((today - *last).count());
        return kind(Kind::Inactive);
    }
    if (games.size() < std::size_t(fewestGamesToJudge))
        return kind(Kind::TooFewGames);
    // Has a value here, since an empty list has already returned.
    const double average = *status.recentAverage;
    // A previous 9.0 and a recent 6.0 make a fall; 14.0 then 10.0 do not, the recent average still
    // being at the pass mark.
    status.falling = average >= strugglingAverage && average < pupils::pointsToPass && status.previousAverage
        && *status.previousAverage - average >= fallingBy;
    if (average < strugglingAverage || status.falling)
        return kind(Kind::Struggling);
    // Without any dated game in the run, its age is unknown and it is not reported as stagnation.
    if (status.plateauLength >= plateauGames && status.plateauSince
        && (today - *status.plateauSince).count() >= plateauDays)
        return kind(Kind::Stagnating);
    return kind(Kind::Progressing);
}

#include "pupilstatus.h"

#include "classoverview.h"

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

} // namespace

std::optional<std::chrono::sys_days> lastDayPlayed(std::span<const PlayedGame> games,
                                                   std::span<const PlayedGame> otherGames)
{
    std::optional<std::chrono::sys_days> last = games.empty() ? std::nullopt : games.back().day;
    for (const PlayedGame &game : otherGames) {
        if (game.day && (!last || *game.day > *last))
            last = game.day;
    }
    return last;
}

PupilStatus pupilStatus(int level, std::span<const PlayedGame> games, std::chrono::sys_days today,
                        std::span<const PlayedGame> otherGames)
{
    using namespace pupilstatus;
    PupilStatus status;
    const std::size_t recent = std::min<std::size_t>(recentGames, games.size());
    const std::span<const PlayedGame> before = games.first(games.size() - recent);
    status.recentAverage = averageOf(games.last(recent));
    status.previousAverage = averageOf(before.last(std::min<std::size_t>(recentGames, before.size())));
    if (level > engine::lastLevel) {
        status.kind = PupilStatus::Kind::Finished;
        return status;
    }
    if (games.empty() && otherGames.empty()) {
        status.kind = PupilStatus::Kind::NeverPlayed;
        return status;
    }
    if (const auto last = lastDayPlayed(games, otherGames); last && (today - *last).count() >= inactiveAfterDays) {
        status.kind = PupilStatus::Kind::Inactive;
        status.daysInactive = int((today - *last).count());
        return status;
    }
    if (games.size() >= std::size_t(fewestGamesToJudge)) {
        const double average = *status.recentAverage;
        status.falling = average >= strugglingAverage && average < pupils::pointsToPass && status.previousAverage
            && *status.previousAverage - average >= fallingBy;
        if (average < strugglingAverage || status.falling) {
            status.kind = PupilStatus::Kind::Struggling;
            return status;
        }
    }
    status.kind = PupilStatus::Kind::Progressing;
    return status;
}

#pragma once

// What the teacher should know first about a pupil, in one word, with the figures that
// explain it. The thresholds of the rule live here and nowhere else.

#include "playedgame.h"

#include <chrono>
#include <cstddef>
#include <optional>
#include <span>

namespace pupilstatus {

// Days without a game after which a pupil counts as inactive.
constexpr int inactiveAfterDays = 14;
// Games the recent average is taken over.
constexpr int recentGames = 5;
// Fewer games than this tell nothing yet.
constexpr int fewestGamesToJudge = 3;
// A recent average below this, in points, is a difficulty (the pass mark is 10).
constexpr double strugglingAverage = 5.0;
// A recent average this many points below the one of the games before it is a fall, when it
// is also below the pass mark.
constexpr double fallingBy = 3.0;
// A plateau: the last games of one activity, at least this many in a row, all at one level and
// none passing it, the first of them at least plateauDays before today.
constexpr int plateauGames = 15;
constexpr int plateauDays = 21;

} // namespace pupilstatus

struct PupilStatus
{
    // In the order of urgency a teacher reads them in.
    enum class Kind { Struggling, Stagnating, Inactive, TooFewGames, NeverPlayed, Finished, Progressing };
    Kind kind = Kind::NeverPlayed;
    std::optional<int> daysInactive; // for Inactive
    int gamesPlayed = 0; // of every activity
    std::optional<double> recentAverage; // of the last recentGames games of every activity, when played
    std::optional<double> previousAverage; // of the recentGames games before those, when played
    bool falling = false; // Struggling because the average fell, not because it is low
    // For Stagnating: the activity (its row in core::activities), the level it stays at, the
    // games played at it in a row and the day of the first of them.
    std::size_t plateauActivity = 0;
    int plateauLevel = 0;
    int plateauLength = 0;
    std::optional<std::chrono::sys_days> plateauSince;
};

// The day of the last game of those given that has a readable date.
std::optional<std::chrono::sys_days> lastDayPlayed(std::span<const PlayedGame> games);

// The status of a pupil whose strips level (the file's level line) is `stripsLevel`, who played
// these games of every activity, oldest first (mergedGames). In this order: a pupil past the
// strips game's last level has finished; one who never played is said so; a long absence from
// every activity comes before the points, which would be old news; fewer than
// fewestGamesToJudge games decide nothing; then a low recent average, or a fall; then a plateau
// in one activity; else the pupil progresses. Every activity's points count: the pass mark is
// the same in all of them.
PupilStatus pupilStatus(int stripsLevel, std::span<const PlayedGame> games, std::chrono::sys_days today);

#pragma once

// What the teacher should know first about a pupil, in one word, with the figures that
// explain it. The thresholds of the rule live here and nowhere else.

#include "playedgame.h"

#include <chrono>
#include <optional>
#include <span>

namespace pupilstatus {

// Days without a game after which a pupil counts as inactive.
constexpr int inactiveAfterDays = 14;
// Games the recent average is taken over.
constexpr int recentGames = 5;
// Fewer games than this tell nothing of a difficulty yet.
constexpr int fewestGamesToJudge = 3;
// A recent average below this, in points, is a difficulty (the pass mark is 10).
constexpr double strugglingAverage = 5.0;
// A recent average this many points below the one of the games before it is a fall, when it
// is also below the pass mark.
constexpr double fallingBy = 3.0;

} // namespace pupilstatus

struct PupilStatus
{
    // In the order of urgency a teacher reads them in.
    enum class Kind { Struggling, Inactive, NeverPlayed, Finished, Progressing };
    Kind kind = Kind::NeverPlayed;
    std::optional<int> daysInactive; // for Inactive
    std::optional<double> recentAverage; // of the last recentGames games, when played
    std::optional<double> previousAverage; // of the recentGames games before those, when played
    bool falling = false; // Struggling because the average fell, not because it is low
};

// The day of a pupil's last game: the last of the strips' games, or a later one of the other
// activities' games. Nothing when none of them has a readable date.
std::optional<std::chrono::sys_days> lastDayPlayed(std::span<const PlayedGame> games,
                                                   std::span<const PlayedGame> otherGames);

// The status of a pupil whose stored level is `level`, who played these strips' games (oldest
// first) and these games of the activities with levels of their own. A pupil past the highest
// level has finished, whatever the rest; one who never played is said so; then a long absence
// from every activity comes before the points, which would be old news; then a low recent
// average of the strips' games, then a fall; else the pupil progresses. The other activities'
// points count in no average: their levels are not the strips' ones.
PupilStatus pupilStatus(int level, std::span<const PlayedGame> games, std::chrono::sys_days today,
                        std::span<const PlayedGame> otherGames = {});

/*
 * Replays a pupil's file from top to bottom to find the level reached. A teacher's line overwrites
 * the level, even downwards, while a game can only raise it, so the order of lines matters.
 */
#include "activitylevel.h"

#include "core/activities.h"
#include "progression.h"
#include "resultline.h"
#include "teacherlevel.h"
#include "windows1252.h"

#include <algorithm>

namespace pupils {

int activityLevel(const std::vector<std::string> &fileLines, int activity, int lastLevel)
{
    const std::optional<std::size_t> row = core::activityRecording(activity);
    int reached = 1;
    for (const std::string &line : fileLines) {
        if (const std::optional<TeacherLevel> set = parseTeacherLevelLine(line)) {
            // A teacher's line names the activity by its row in the table, a result line by its
            // recorded number.
            if (row && set->activity == *row)
                reached = set->level;
            continue;
        }
        std::optional<ResultLine> game = parseResultLine(line);
        if (!game && !isUtf8(line))
            game = parseResultLine(utf8FromWindows1252(line));
        if (!game || game->activity != activity)
            continue;
        // Capped before the step up, so that no edited level can overflow.
        const int played = std::min(game->level, lastLevel);
        // With lastLevel 5, a game passed at level 5 gives 6 here, and the final clamp returns 5.
        reached = std::max(reached, game->points >= pointsToPass ? played + 1 : played);
    }
    return std::clamp(reached, 1, std::max(lastLevel, 1));
}

} // namespace pupils

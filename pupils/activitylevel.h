#pragma once

// The level of a pupil in an activity whose level the pupil file keeps on no line of its own
// (its level line is the strips' one): read back from the result lines of its games, from the
// latest level a teacher set on.

#include <string>
#include <vector>

namespace pupils {

// The level the latest teacher's line of the activity sets (1 without one), raised by the
// result lines of its games after that line: the level each was played at, one more after a game
// of pointsToPass points or more; at most lastLevel and at least 1. Other lines are skipped;
// result lines in Windows-1252 (a file saved by another editor) are read as the pupil's history
// reads them. `activity` is a number the table of activities records.
int activityLevel(const std::vector<std::string> &fileLines, int activity, int lastLevel);

} // namespace pupils

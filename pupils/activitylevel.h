#pragma once

// The level of a pupil in an activity whose level the pupil file keeps on no line of its own
// (its level line is the strips' one): read back from the result lines of its games.

#include <string>
#include <vector>

namespace pupils {

// 1 when the lines hold no game of the activity; else the highest level its games reached (the
// level played, one more after a game of pointsToPass points or more), at most lastLevel and at
// least 1. Lines that are no result line are skipped; result lines in Windows-1252 (a file saved
// by another editor) are read as the pupil's history reads them.
int activityLevel(const std::vector<std::string> &fileLines, int activity, int lastLevel);

} // namespace pupils

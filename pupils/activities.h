#pragma once

// The activities a game can be of. The strips' two (1 and 2) share the levels of the pupil
// file's level line; the others each have levels of their own, read back from their result
// lines.

#include <array>

namespace pupils {

constexpr int numberLineActivity = 3; // "La droite graduée"
constexpr int equalFractionsActivity = 4; // "Fractions égales"
// In the order the teacher's view shows them.
constexpr std::array<int, 2> ownLevelActivities{numberLineActivity, equalFractionsActivity};
// Each of them has levels 1 to this.
constexpr int ownLevelLastLevel = 3;

constexpr bool isStripsActivity(int activity) { return activity == 1 || activity == 2; }

} // namespace pupils

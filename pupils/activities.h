#pragma once

// The pupil files' view of the table of activities (core/activities.h).

#include "core/activities.h"

#include <array>

namespace pupils {

constexpr bool isStripsActivity(int activity) { return core::stripsGame().records(activity); }

} // namespace pupils

// Transitional: the teacher's view and the game still name these; both move to the table.
namespace pupils {
constexpr int numberLineActivity = 3;
constexpr int equalFractionsActivity = 4;
constexpr std::array<int, 2> ownLevelActivities{numberLineActivity, equalFractionsActivity};
constexpr int ownLevelLastLevel = 3;
} // namespace pupils

#pragma once

// The pupil files' view of the table of activities (core/activities.h).

#include "core/activities.h"

namespace pupils {

constexpr bool isStripsActivity(int activity) { return core::stripsGame().records(activity); }

} // namespace pupils


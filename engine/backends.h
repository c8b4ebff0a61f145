#pragma once

#include "backend.h"

#include <memory>
#include <vector>

namespace engine {

// A backend for each row of the table of activities, in the table's order.
std::vector<std::unique_ptr<Backend>> makeBackends();

} // namespace engine

#pragma once

#include "boundary.h"

#include <cstdint>

namespace toolkit {

// A 24-bit colour as the game writes it: $BBGGRR (blue, green, red), so 0x00FFFF is yellow.
using Colour = std::uint32_t;

} // namespace toolkit

#pragma once

#include "boundary.h"

#include <string_view>

namespace toolkit {

// Writes all of contents to the open file, going on after interruptions and short writes.
// False with errno set when the system refuses (EIO for a write that wrote nothing).
bool writeAll(int fd, std::string_view contents);

} // namespace toolkit

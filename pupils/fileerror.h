#pragma once

#include <string>

namespace pupils {

// What a failed file operation tells the pupil or the teacher: the cause in French, with the
// system's own words after it only as a detail. creating: the folder refused a new file.
std::string fileErrorText(int systemError, bool creating = false);

} // namespace pupils

#pragma once

#include <string>
#include <string_view>

namespace pupils {

// A file name as the window shows it: as it is when it is UTF-8, else read as Windows-1252
// (names of files copied from older Windows computers), so that "Zo\xE9" shows as "Zoé".
std::string shownName(std::string_view fileName);

} // namespace pupils

#pragma once

#include "boundary.h"

#include <optional>
#include <string>
#include <string_view>

namespace toolkit {

// Writes contents to the file at path (UTF-8) through a temporary file in the same directory,
// then puts it in place in one step. Whatever fails (a full disk, a directory without write
// access, the process killed), the file at path is either the previous one, whole, or the new
// one. Returns the cause of a failure in French ("le disque est plein (...)"), with the system's
// own words in brackets, or nothing when the file was replaced.
std::optional<std::string> replaceFile(const std::string &path, std::string_view contents);

} // namespace toolkit

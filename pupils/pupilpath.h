#pragma once

// Where a pupil's file is: the pupils' directory followed by the pupil's name, exactly as typed.
// A name never leads out of that directory.

#include <cstddef>
#include <string>
#include <string_view>

namespace pupils {

// The longest path of a pupil file, directory included, in bytes.
constexpr std::size_t longestPath = 255;

// True when the name stays inside the pupils' directory: not empty, neither "." nor "..",
// without "/" or "\" and without a NUL byte (which would cut the path short).
bool staysInFolder(std::string_view name);

// True when folder + name is longer than longestPath.
bool pathTooLong(const std::string &folder, const std::string &name);

// True when the name may name a file of the folder: it stays in it, and its path is not too long.
bool canNameFile(const std::string &folder, const std::string &name);

// True when the pupil has a file: a regular file (not a folder, not a link) at folder + name, for
// a name that may name one.
bool hasPupilFile(const std::string &folder, const std::string &name);

} // namespace pupils

#pragma once

// The pupil file as bytes and lines. Lines are kept byte for byte: they need not be valid
// UTF-8 (a file once saved by another editor), and nothing here decodes them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pupils {

// The lines of a file. A line ends at CR LF, at a lone LF or at a lone CR; a last line
// without an end is still a line, and an empty file has no line.
std::vector<std::string> splitLines(std::string_view contents);

// The bytes of a file made of these lines, each one ended by CR LF.
std::string fileText(const std::vector<std::string> &lines);

// The level written on a line: a decimal integer, with an optional "-", that fits in 32 bits.
// Spaces and tabs around it are allowed (a hand-edited file); anything else gives nothing.
std::optional<int> levelOfLine(std::string_view line);

} // namespace pupils

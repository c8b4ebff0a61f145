#pragma once

#include <optional>
#include <string_view>

// The one reading of a whole number in the game: decimal digits with an optional leading "-",
// the whole text and nothing else, within 32 bits. "12" gives 12; "", " 5", "1.5", "+3" and
// "99999999999" give nothing.
namespace core {

std::optional<int> wholeNumber(std::string_view text);

} // namespace core

#pragma once

#include <optional>
#include <string_view>

namespace board {

// The unit-count field: which typed characters it keeps (digits, backspace, return and the
// full stop), the count its text gives (digits only, 0 to 999; a sign, a point or a space give
// nothing), and whether the words beside it are singular (for "", "0" and "1").
bool keptInUnitCount(char32_t character);
std::optional<int> unitCount(std::string_view text);
bool singularUnitCount(std::string_view text);

} // namespace board

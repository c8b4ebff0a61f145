/*
 * Parses with std::from_chars, which takes no leading space or "+", and refuses a text it did not
 * consume whole.
 */
#include "wholenumber.h"

#include <charconv>

namespace core {

std::optional<int> wholeNumber(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace core

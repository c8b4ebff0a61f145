/*
 * Filters the unit-count field key by key, then judges its whole text, so a full stop passes the
 * first test and fails the second.
 */
#include "unitcount.h"

#include "board.h"
#include "core/wholenumber.h"

namespace board {

bool keptInUnitCount(char32_t character)
{
    return character == 8 || character == 13 || character == U'.' || (character >= U'0' && character <= U'9');
}

std::optional<int> unitCount(std::string_view text)
{
    // An empty text gets past this test and is left to wholeNumber.
    if (text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    const std::optional<int> n = core::wholeNumber(text);
    if (!n || *n > Board::maxStrips)
        return std::nullopt;
    return n;
}

bool singularUnitCount(std::string_view text) { return text.empty() || text == "0" || text == "1"; }

} // namespace board

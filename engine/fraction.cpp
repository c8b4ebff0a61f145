/*
 * Turns typed text into a Fraction, and a fraction above one back into mixed text. The readers eat
 * a string_view from the front through readNumber, so what remains in it tells the forms apart and
 * exposes stray characters.
 */
#include "fraction.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <string_view>

namespace engine {

Fraction Fraction::reduced() const
{
    // The gcd is 0 only for 0/0, which is returned unchanged instead of dividing by zero.
    const int divisor = std::gcd(numerator, denominator);
    return divisor == 0 ? *this : Fraction{numerator / divisor, denominator / divisor};
}

namespace {

// A whole number of at most four digits at the front of text, spaces skipped before it.
std::optional<int> readNumber(std::string_view &text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    int value = 0;
    // With 12345 this reads 1234 and leaves 5 in text; from_chars also takes a minus sign, hence
    // the test for negative values.
    const auto [end, error] = std::from_chars(text.data(), text.data() + std::min<std::size_t>(text.size(), 4), value);
    if (error != std::errc{} || value < 0)
        return std::nullopt;
    text.remove_prefix(std::size_t(end - text.data()));
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    return value;
}

} // namespace

std::optional<Fraction> readFraction(const std::string &text)
{
    std::string_view rest = text;
    const std::optional<int> numerator = readNumber(rest);
    if (!numerator || rest.empty() || rest.front() != '/')
        return std::nullopt;
    rest.remove_prefix(1);
    const std::optional<int> denominator = readNumber(rest);
    if (!denominator || *denominator == 0 || !rest.empty())
        return std::nullopt;
    return Fraction{*numerator, *denominator};
}

std::optional<Fraction> readQuantity(const std::string &text)
{
    if (const std::optional<Fraction> fraction = readFraction(text))
        return fraction;
    std::string_view rest = text;
    const std::optional<int> whole = readNumber(rest);
    if (!whole)
        return std::nullopt;
    if (rest.empty())
        return Fraction{*whole, 1};
    const std::optional<Fraction> part = readFraction(std::string(rest));
    // Without a space, 12345/6 would pass as 1234 and 5/6.
    if (!part || text.find(' ') == std::string::npos)
        return std::nullopt;
    // 1 1/4 gives 1 * 4 + 1 = 5, so 5/4; with four-digit parts the result stays below 100 million
    // and fits an int.
    return Fraction{*whole * part->denominator + part->numerator, part->denominator};
}

std::string mixedText(const Fraction &fraction)
{
    // 8/4 gives empty text, 6/4 gives "1 2/4", unreduced.
    if (fraction.denominator <= 0 || fraction.numerator <= fraction.denominator
        || fraction.numerator % fraction.denominator == 0)
        return {};
    const int whole = fraction.numerator / fraction.denominator;
    return std::to_string(whole) + " " + std::to_string(fraction.numerator % fraction.denominator) + "/"
        + std::to_string(fraction.denominator);
}

} // namespace engine

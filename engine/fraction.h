#pragma once

#include <optional>
#include <string>

namespace engine {

// A fraction as the pupil writes it, not reduced: 2/4 stays 2/4. denominator >= 1.
struct Fraction
{
    int numerator = 0;
    int denominator = 1;

    std::string text() const { return std::to_string(numerator) + "/" + std::to_string(denominator); }
    // Same value; products in 64 bits cannot overflow.
    bool equals(const Fraction &other) const
    {
        return static_cast<long long>(numerator) * other.denominator
            == static_cast<long long>(other.numerator) * denominator;
    }
    Fraction reduced() const;
    bool operator==(const Fraction &) const = default;
};

// "n/d" as typed, spaces allowed around the numbers and the bar; nothing for any other text or
// a denominator of 0.
std::optional<Fraction> readFraction(const std::string &text);

// A quantity as the pupil may write it: a fraction "5/4", a whole number "1" (as 1/1), or a
// mixed number "1 1/4" (as 5/4); nothing for any other text or a denominator of 0.
std::optional<Fraction> readQuantity(const std::string &text);

// A fraction greater than one, not whole, as a mixed number: "1 1/4" for 5/4; empty otherwise.
std::string mixedText(const Fraction &fraction);

} // namespace engine

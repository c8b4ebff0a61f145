/*
 * Draws pairs of fractions to compare, finds the sign that stands between them and words the
 * reason in French. A pair keeps the way it was drawn for, so that its reason can later be worded
 * in the same way. Both the judgement and the reason take their sign from comparisonSign, so they
 * agree on which fraction is larger. Nothing is remembered between calls: the caller holds the
 * pair and the random source.
 */
#include "comparison.h"

#include <numeric>
#include <string>

namespace engine {

namespace {

Fraction fraction(int numerator, int denominator) { return {numerator, denominator}; }

// low to high, both included.
int between(Random &random, int low, int high) { return low + random.below(high - low + 1); }

std::string relation(char sign)
{
    switch (sign) {
    case '<':
        return " est plus petit que ";
    case '>':
        return " est plus grand que ";
    default:
        return " est égal à ";
    }
}

// The two fractions over their least common denominator: "9/12 contre 8/12".
std::string overCommonDenominator(const Fraction &left, const Fraction &right)
{
    // Scaling is exact because common is a multiple of both denominators, neither of which may be
    // 0. For 3/4 and 2/3, common is 12: 3 * 3 = 9 and 2 * 4 = 8.
    const int common = std::lcm(left.denominator, right.denominator);
    return std::to_string(left.numerator * (common / left.denominator)) + "/" + std::to_string(common) + " contre "
        + std::to_string(right.numerator * (common / right.denominator)) + "/" + std::to_string(common);
}

std::string reasonOf(const Comparison &c)
{
    const char sign = comparisonSign(c.left, c.right);
    const std::string said = c.left.text() + relation(sign) + c.right.text();
    switch (c.way) {
    case Comparison::Way::SameDenominator:
        return said + " : " + std::to_string(c.left.numerator) + (c.left.numerator > 1 ? " morceaux" : " morceau")
            + " de 1/" + std::to_string(c.left.denominator) + " contre " + std::to_string(c.right.numerator) + ".";
    case Comparison::Way::SameNumerator:
    case Comparison::Way::UnitFractions: {
        // With equal numerators the larger fraction has the larger pieces: 2/3 against 2/5 names
        // 1/3 first, then 1/5.
        const Fraction &larger = sign == '>' ? c.left : c.right;
        const Fraction &smaller = sign == '>' ? c.right : c.left;
        return said + " : les morceaux de 1/" + std::to_string(larger.denominator) + " sont plus grands que ceux de 1/"
            + std::to_string(smaller.denominator) + ".";
    }
    case Comparison::Way::AroundHalf: {
        const Fraction half{1, 2};
        // Whatever is not below 1/2 is said to be above it, which holds because the draw for this
        // way never gives 1/2 itself.
        const auto side = [&](const Fraction &f) {
            return f.text() + (comparisonSign(f, half) == '<' ? " est plus petit que 1/2" : " est plus grand que 1/2");
        };
        return said + " : " + side(c.left) + " et " + side(c.right) + ".";
    }
    case Comparison::Way::CommonDenominator:
    case Comparison::Way::BeyondOne:
        break;
    }
    return said + " : " + overCommonDenominator(c.left, c.right) + ".";
}

Comparison drawOnce(Comparison::Way way, Random &random)
{
    Comparison c{way, {}, {}};
    switch (way) {
    case Comparison::Way::SameDenominator: {
        const int d = between(random, 3, 10);
        const int a = between(random, 1, d - 1);
        // Drawn from one value fewer, then moved up past a, so b differs from a without a redraw.
        // With d = 5 and a = 2, the draws 1, 2, 3 become 1, 3, 4.
        int b = between(random, 1, d - 2);
        if (b >= a)
            ++b;
        c.left = fraction(a, d);
        c.right = fraction(b, d);
        return c;
    }
    case Comparison::Way::SameNumerator: {
        const int n = between(random, 2, 4);
        // Denominators start at n + 1 to keep both fractions below one; b stops at 9 because the
        // step past a can bring it to 10.
        const int a = between(random, n + 1, 10);
        int b = between(random, n + 1, 9);
        if (b >= a)
            ++b;
        c.left = fraction(n, a);
        c.right = fraction(n, b);
        return c;
    }
    case Comparison::Way::UnitFractions: {
        const int a = between(random, 2, 10);
        int b = between(random, 2, 9);
        if (b >= a)
            ++b;
        c.left = fraction(1, a);
        c.right = fraction(1, b);
        return c;
    }
    case Comparison::Way::AroundHalf: {
        // One strictly below 1/2, the other strictly above, in either order.
        const int d1 = between(random, 3, 10);
        // The whole division gives the largest numerator strictly below half: 3 for d1 = 7, and 3
        // again for d1 = 8, where 4 would make 1/2.
        const Fraction below = fraction(between(random, 1, (d1 - 1) / 2), d1);
        const int d2 = between(random, 3, 10);
        // The smallest numerator strictly above half is 4 for d2 = 7 and 5 for d2 = 8; at d2 = 3
        // the range is just 2.
        const Fraction above = fraction(between(random, d2 / 2 + 1, d2 - 1), d2);
        const bool belowFirst = random.below(2) == 0;
        c.left = belowFirst ? below : above;
        c.right = belowFirst ? above : below;
        return c;
    }
    case Comparison::Way::CommonDenominator: {
        const int d1 = between(random, 2, 6);
        // Doubled one time in three, so up to 12. Equal values such as 1/2 and 2/4 can come out,
        // which makes '=' a possible answer.
        const int d2 = between(random, 2, 6) * (random.below(3) == 0 ? 2 : 1);
        c.left = fraction(between(random, 1, d1 - 1), d1);
        c.right = fraction(between(random, 1, d2 - 1), d2);
        return c;
    }
    case Comparison::Way::BeyondOne: {
        const int d1 = between(random, 2, 6);
        const int d2 = between(random, 2, 6);
        // Strictly between 1 and 3: 3/2 to 5/2 when d1 = 2. The other fraction may be below one,
        // and the swap keeps this one from always standing on the left.
        c.left = fraction(between(random, d1 + 1, 3 * d1 - 1), d1);
        c.right = fraction(between(random, 1, 3 * d2 - 1), d2);
        if (random.below(2) == 0)
            std::swap(c.left, c.right);
        return c;
    }
    }
    return c;
}

} // namespace

std::string comparisonReason(const Comparison &comparison) { return reasonOf(comparison); }

Comparison::Way comparisonWay(int level)
{
    switch (level) {
    case 1:
        return Comparison::Way::SameDenominator;
    case 2:
        return Comparison::Way::SameNumerator;
    case 3:
        return Comparison::Way::UnitFractions;
    case 4:
        return Comparison::Way::AroundHalf;
    case 5:
        return Comparison::Way::CommonDenominator;
    default:
        return Comparison::Way::BeyondOne;
    }
}

Comparison drawComparison(Comparison::Way way, Random &random)
{
    // The first four ways give different values by construction, so only the last two can need a
    // redraw.
    Comparison c = drawOnce(way, random);
    // The same fraction twice teaches nothing; bounded, so that a draw always ends.
    for (int tries = 0; tries < 100 && c.left == c.right; ++tries)
        c = drawOnce(way, random);
    return c;
}

char comparisonSign(const Fraction &left, const Fraction &right)
{
    // Cross products avoid division and rounding: 3/4 and 2/3 give 9 and 8, hence '>'.
    // Denominators must be positive for the order to hold, and long long keeps the products from
    // overflowing an int.
    const long long l = static_cast<long long>(left.numerator) * right.denominator;
    const long long r = static_cast<long long>(right.numerator) * left.denominator;
    return l < r ? '<' : l > r ? '>' : '=';
}

Judgement judgeComparison(const Comparison &comparison, char sign)
{
    // A sign of 0, when none is chosen, matches no expected sign and is judged wrong.
    const char expected = comparisonSign(comparison.left, comparison.right);
    if (sign == expected)
        return {true,
                "C'est bien ! " + comparison.left.text() + " " + std::string(1, sign) + " " + comparison.right.text()};
    return {false, comparisonReason(comparison)};
}

} // namespace engine

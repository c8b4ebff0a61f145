#pragma once

#include "activityjudging.h"
#include "fraction.h"
#include "random.h"

#include <string>

namespace engine {

// Two fractions to compare and the way a pupil learns to compare them at its level.
struct Comparison
{
    enum class Way {
        SameDenominator, // count the pieces
        SameNumerator, // as many pieces: the larger pieces win
        UnitFractions, // a strip cut in fewer pieces gives larger pieces
        AroundHalf, // one below 1/2, the other above
        CommonDenominator, // any two, compared over a common denominator
        BeyondOne, // fractions greater than one too
    };
    Way way = Way::SameDenominator;
    Fraction left;
    Fraction right;

    bool operator==(const Comparison &) const = default;
};

// The way of comparing taught at level 1 to 6.
Comparison::Way comparisonWay(int level);

// Two fractions drawn for the way: never the same fraction twice, equal values only where a
// common denominator is taught.
Comparison drawComparison(Comparison::Way way, Random &random);

// '<', '=' or '>': how left stands to right.
char comparisonSign(const Fraction &left, const Fraction &right);

// Why left stands to right as it does, in the way of the level ("3/4 est plus grand que 2/3 :
// 9/12 contre 8/12").
std::string comparisonReason(const Comparison &comparison);

// The sign chosen judged: right or not, and the reason when wrong.
Judgement judgeComparison(const Comparison &comparison, char sign);

} // namespace engine

#pragma once

#include "board/report.h"
#include "fraction.h"
#include "numberline.h"

#include <string>

namespace engine {

// A judged answer of an activity: right or not, and what the pupil is told: which fraction a
// right answer equals ("4/8 = 1/2"), or what was expected of a wrong one.
struct Judgement
{
    bool right = false;
    std::string text;
};

// The marker on the point target; any graduation of the same value is right.
Judgement judgePlacedPoint(const NumberLine &line, const Fraction &target);

// The fraction typed for the point at the mark; any equal fraction is right.
Judgement judgeReadPoint(const std::string &typed, const Fraction &atMark);

// The pieces shown on the board's unit strips make target, in pieces of any sizes; with
// pieces > 0 they must all be pieces of 1/pieces, and with alike all of one size.
Judgement judgeEqualFraction(const board::Report &shown, int unitStrips, const Fraction &target, int pieces,
                             bool alike = false);

} // namespace engine

#pragma once

#include "board/tally.h"

#include <string>

namespace engine {

// A judged answer: right or not, and why not, one reason a line (lines start with "\r").
struct Verdict
{
    bool right = false;
    std::string reason;
};

// Activity 1: the board holds exactly `pieces` pieces, all the same size, made from one strip.
Verdict judgeCutting(const board::Tally &tally, int unitStrips, int pieces);

// Activity 2: the reduced fraction shown equals numerator / denominator.
Verdict judgeFraction(int shownNumerator, int shownDenominator, int numerator, int denominator);

} // namespace engine

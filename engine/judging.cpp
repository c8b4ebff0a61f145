/*
 * Judges the two kinds of answer against their targets. In cutting, a verdict is right exactly
 * when no reason is added; for fractions, the two are worked out separately.
 */
#include "judging.h"

namespace engine {

Verdict judgeCutting(const board::Tally &tally, int unitStrips, int pieces)
{
    Verdict verdict;
    verdict.right = tally.sizeRuns < 2 && tally.shown == pieces && unitStrips == 1;
    if (tally.shown != pieces)
        verdict.reason = "Pas le bon nombre de morceaux !";
    // Appended, so several failures are told together, each on its own line.
    if (tally.sizeRuns > 1)
        verdict.reason += "\rPas tous identiques !";
    if (unitStrips != 1)
        verdict.reason += "\rIl ne faut prendre qu'une unité.";
    return verdict;
}

Verdict judgeFraction(int shownNumerator, int shownDenominator, int numerator, int denominator)
{
    // With target 1/2, showing 2/4 gives 2 * 2 == 1 * 4: right, with a reason still set.
    Verdict verdict;
    // Any fraction of the target's value is right; products in 64 bits cannot overflow.
    verdict.right
        = static_cast<long long>(shownNumerator) * denominator == static_cast<long long>(numerator) * shownDenominator;
    if (shownDenominator != denominator)
        verdict.reason = "Pas les bons morceaux !";
    if (shownNumerator != numerator)
        verdict.reason = "Pas le bon nombre de morceaux !";
    return verdict;
}

} // namespace engine

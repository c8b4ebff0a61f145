#pragma once

#include "board.h"
#include "tally.h"

#include <string>

namespace board {

// The measure of the pieces shown on a board: how many, whether they are all the same size,
// their total as a decimal number of unit strips, and their sum as a fraction of one strip.
struct Report
{
    Tally tally;
    long double total = 0; // sum of each piece's 1/d rounded to five decimals
    bool totalCapped = false; // total above the unit strips: the count of strips is shown
    int commonDenominator = 1; // L, the least common multiple of the denominators
    int numerator = 0; // N, the sum over L
    int divisor = 1; // gcd(N, L)
    int reducedNumerator() const { return numerator / divisor; }
    int reducedDenominator() const { return commonDenominator / divisor; }
};

// Only tally is set when no piece is shown. canCut keeps every figure within 32 bits.
Report report(const Board &board);

// 1/d rounded to five decimals in extended precision, to nearest with ties to even:
// 1/3 gives 0.33333, 1/64 gives 0.01562.
long double fiveDecimals(int d);

// A total in the general format: 15 significant digits without trailing zeros, with the given
// decimal separator; below 0.0001 in plain decimals too ("0.00007"), never with an exponent.
std::string totalText(long double total, const std::string &decimalSeparator);

// The least common multiple of a, b >= 1; the greatest common divisor of a, b != 0 (not negative).
int lcm(int a, int b);
int gcd(int a, int b);

// The texts of the report memo, at its line indices 1 to 8 (index 0 is the memo's own first line).
struct ReportLine
{
    int index;
    std::string text;
};
// Lines 1 to 8, or only line 1 when no piece is shown.
std::vector<ReportLine> reportLines(const Report &report, int unitStrips, const std::string &decimalSeparator);

} // namespace board

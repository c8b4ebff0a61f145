/*
 * Measures the shown pieces of a board in two ways, as a decimal total of rounded parts and as an
 * exact fraction over a common denominator, then words the result as French text lines. report()
 * takes the figures from the board, and reportLines() only formats them, so the wording can change
 * without touching the arithmetic.
 */
#include "report.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <numeric>

namespace board {
namespace {

// The text must contain a decimal point: a whole number such as "100" would come out as "1".
std::string withoutTrailingZeros(std::string text)
{
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text;
}

} // namespace

long double fiveDecimals(int d)
{
    const long double u = 1.0L / 100000;
    return std::rint((1.0L / d) / u) * u; // the default rounding mode: to nearest, ties to even
}

std::string totalText(long double total, const std::string &decimalSeparator)
{
    char text[64];
    char *end = std::to_chars(text, text + sizeof text, total, std::chars_format::general, 15).ptr;
    std::string written(text, end);
    // The general format turns to an exponent below 0.0001. For 7e-05 the exponent is -5, so the
    // fixed format gets 14 + 5 = 19 decimals, which keeps 15 significant digits before the zeros
    // are cut.
    if (const auto e = written.find('e'); e != std::string::npos && written[e + 1] == '-') {
        const int exponent = std::stoi(written.substr(e + 1));
        end = std::to_chars(text, text + sizeof text, total, std::chars_format::fixed, 14 - exponent).ptr;
        written = withoutTrailingZeros(std::string(text, end));
    }
    if (const auto point = written.find('.'); point != std::string::npos)
        written.replace(point, 1, decimalSeparator);
    return written;
}

int lcm(int a, int b) { return int(std::lcm(std::int64_t(a), std::int64_t(b))); }

int gcd(int a, int b) { return std::gcd(a, b); }

Report report(const Board &board)
{
    Report measured;
    measured.tally = tally(board);
    if (measured.tally.shown == 0)
        return measured;
    int l = 1;
    for (const Piece &piece : board.pieces()) {
        if (!piece.shown)
            continue;
        measured.total += fiveDecimals(piece.denominator);
        l = lcm(l, piece.denominator);
    }
    // Rounded parts can add up to more than the strips: six sixths of one strip give 6 × 0.16667 =
    // 1.00002.
    measured.totalCapped = measured.total > board.unitStrips();
    std::int64_t sum = 0; // a cut never lets it pass 32 bits
    // A second pass, because each multiplier needs the final multiple: for 1/2 and 1/3, l is 6 and
    // the sum is 3 + 2 = 5.
    for (const Piece &piece : board.pieces())
        if (piece.shown)
            sum += std::int64_t(piece.numerator) * (l / piece.denominator);
    measured.commonDenominator = l;
    measured.numerator = int(sum);
    measured.divisor = gcd(measured.numerator, l);
    return measured;
}

std::vector<ReportLine> reportLines(const Report &report, int unitStrips, const std::string &decimalSeparator)
{
    using std::to_string;
    std::vector<ReportLine> lines{{1, "Nombre de morceaux :" + to_string(report.tally.shown)}};
    if (report.tally.shown == 0)
        return lines;
    const std::string n = to_string(report.numerator);
    const std::string l = to_string(report.commonDenominator);
    lines.push_back({2, report.tally.sizeRuns > 1 ? "Pas tous identiques !" : "Tous identiques !"});
    lines.push_back({3,
                     report.totalCapped ? "Total : " + to_string(unitStrips)
                                        : "Total :" + totalText(report.total, decimalSeparator)});
    // Index 5 comes before index 4, so a line is to be placed by its index and not by its rank in
    // the vector.
    lines.push_back({5, "ppcm : " + l});
    lines.push_back({4, "sommeDividents : " + n});
    lines.push_back({6, "Fraction : " + n + " sur " + l});
    lines.push_back({7, "pgcd : " + to_string(report.divisor)});
    lines.push_back({8,
                     "Fraction réduite : " + to_string(report.reducedNumerator()) + " sur "
                         + to_string(report.reducedDenominator())});
    return lines;
}

} // namespace board

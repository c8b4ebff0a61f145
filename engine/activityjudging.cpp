/*
 * Judges the answers of the number line and of equal fractions, and words what the pupil is told.
 * In each judging function the first test that applies decides, so a later message relies on what
 * the earlier ones ruled out; their order matters. Right answers are recognised by value, and
 * wrong ones are explained by the first thing that went wrong: the cut or the denominator before
 * the count. Nothing is kept between calls.
 */
#include "activityjudging.h"

#include <algorithm>

namespace engine {

namespace {

// "3/4", or "6/8 = 3/4" when the answer is another fraction of the same value; a fraction
// greater than one said as a mixed number too: "5/4 = 1 1/4".
std::string equalsText(const Fraction &answer, const Fraction &target)
{
    // A whole number typed reads as itself: "1 = 4/4".
    const std::string typed = answer.denominator == 1 ? std::to_string(answer.numerator) : answer.text();
    std::string text = answer == target ? answer.text() : typed + " = " + target.text();
    // An empty text from mixedText() means there is no mixed number to add.
    if (const std::string mixed = mixedText(target); !mixed.empty())
        text += " = " + mixed;
    return text;
}

// How many unit strips a fraction takes: one up to 1, two up to 2, and so on.
int stripsFor(const Fraction &fraction)
{
    // Division rounded up: 5/4 gives (5 + 4 - 1) / 4 = 2, and 4/4 gives 7 / 4 = 1. A numerator of
    // 0 would give 0, hence the minimum of one strip.
    return std::max(1, (fraction.numerator + fraction.denominator - 1) / fraction.denominator);
}

std::string pieceWord(int count) { return count > 1 ? " morceaux" : " morceau"; }

std::string graduationWord(int count) { return count > 1 ? " graduations" : " graduation"; }

// Why a typed text is no quantity, in the pupil's terms: a bar over 0, numbers too long for
// the field's fractions, or anything else.
std::string unreadable(const std::string &typed)
{
    const std::size_t bar = typed.find('/');
    if (bar != std::string::npos) {
        const std::string below = typed.substr(bar + 1);
        // At least one 0 and no other digit below the bar: "3/00" is caught, while "3/" goes on to
        // the general advice.
        const bool zero = below.find_first_of("123456789") == std::string::npos && below.find('0') != std::string::npos;
        if (zero)
            return "Le nombre du bas ne peut pas être 0 : il dit en combien de morceaux l'unité est coupée.";
    }
    std::size_t digits = 0;
    for (const char c : typed) {
        // Counts digits in a row, starting again at any other character: "1234/5678" is not too
        // long, "12345" is.
        digits = c >= '0' && c <= '9' ? digits + 1 : 0;
        if (digits > 4)
            return "Ces nombres sont trop grands : écris une fraction avec des nombres plus petits, comme 3/4.";
    }
    return "Écris une fraction avec une barre, comme 3/4, ou un nombre entier, comme 1.";
}

} // namespace

Judgement judgePlacedPoint(const NumberLine &line, const Fraction &target)
{
    if (line.markerValue().equals(target))
        return {true, "C'est bien ! " + equalsText(line.markerValue(), target)};
    // The cut is looked at before the marker, because the count of graduations below needs
    // divisions that are a multiple of the denominator.
    if (line.divisions() % target.denominator != 0)
        return {false,
                "Il fallait couper chaque unité en " + std::to_string(target.denominator) + " morceaux, "
                    + (line.divisions() == 1 ? std::string("tu ne l'as pas coupée.")
                                             : "tu l'as coupée en " + std::to_string(line.divisions()) + ".")};
    // For 3/4 on units cut in 8, 3 * (8 / 4) = 6 graduations.
    const int expected = target.numerator * (line.divisions() / target.denominator);
    return {false,
            "Il fallait avancer de " + std::to_string(expected) + graduationWord(expected) + ", tu en as avancé "
                + std::to_string(line.marker()) + "."};
}

Judgement judgeReadPoint(const std::string &typed, const Fraction &atMark)
{
    const std::optional<Fraction> answer = readQuantity(typed);
    if (!answer)
        return {false, unreadable(typed)};
    if (answer->equals(atMark))
        return {true, "C'est bien ! " + equalsText(*answer, atMark)};
    // An equal fraction with another denominator was accepted above, so the value is wrong here.
    // For 3/4 at the mark, "2/3" is told about its 3, and "2/4" about its 2.
    if (answer->denominator != atMark.denominator)
        return {false,
                "Il fallait compter " + std::to_string(atMark.denominator) + " morceaux dans l'unité, tu en as écrit "
                    + std::to_string(answer->denominator) + "."};
    return {false,
            "Il fallait compter " + std::to_string(atMark.numerator) + graduationWord(atMark.numerator)
                + " jusqu'au point, tu en as écrit " + std::to_string(answer->numerator) + "."};
}

Judgement judgeEqualFraction(const board::Report &shown, int unitStrips, const Fraction &target, int pieces, bool alike)
{
    if (unitStrips != stripsFor(target))
        return {false,
                stripsFor(target) == 1 ? "Il ne faut prendre qu'une bande unité."
                                       : "Il faut prendre " + std::to_string(stripsFor(target)) + " bandes unité."};
    // Settled before a fraction is made of the report, since no piece has a size to speak of.
    if (shown.tally.shown == 0)
        return {false, "Il ne reste aucun morceau : il fallait en garder."};
    const bool mixed = shown.tally.sizeRuns > 1;
    if (alike && mixed)
        return {false, "Il fallait des morceaux identiques, les tiens ne le sont pas."};
    // Left unreduced: with pieces all alike, the messages below read the denominator as the size
    // of a piece and the numerator as their count.
    const Fraction answer{shown.numerator, shown.commonDenominator};
    // Must come before the denominator is compared: a half beside a quarter has the common
    // denominator 4 and would otherwise pass for quarters.
    if (pieces > 0 && mixed)
        return {false,
                "Il fallait des morceaux de 1/" + std::to_string(pieces)
                    + " seulement : certains des tiens sont d'une autre taille."};
    if (pieces > 0 && answer.denominator != pieces)
        return {false,
                "Il fallait des morceaux de 1/" + std::to_string(pieces) + ", tu as des morceaux de 1/"
                    + std::to_string(answer.denominator) + "."};
    // For mixed pieces the common denominator is not a size the pupil sees everywhere, so the
    // reduced fraction is quoted instead.
    if (answer.equals(target))
        return {true, "C'est bien ! " + equalsText(mixed ? answer.reduced() : answer, target)};
    if (mixed)
        return {false,
                "Tes morceaux font " + answer.reduced().text() + " de la bande, il fallait " + target.text() + "."};
    // The pieces are alike: the count that makes target, when such a count exists.
    const long long scaled = static_cast<long long>(target.numerator) * answer.denominator;
    // 2/3 in quarters: 2 * 4 = 8 is no multiple of 3, so no count would do. 3/4 in eighths: 3 * 8
    // = 24, and 24 / 4 = 6 pieces.
    if (scaled % target.denominator != 0)
        return {false,
                "Avec des morceaux de 1/" + std::to_string(answer.denominator) + ", on ne peut pas faire "
                    + target.text() + " : coupe autrement."};
    const int expected = static_cast<int>(scaled / target.denominator);
    return {false,
            "Il fallait " + std::to_string(expected) + pieceWord(expected) + ", tu en as "
                + std::to_string(answer.numerator) + "."};
}

} // namespace engine

/*
 * Turns the game's view into what a line surface draws, describes in words and hit-tests. Nothing
 * is cached: each call reads the view again, so the view must outlive this object.
 */
#include "numberlinelook.h"

#include <algorithm>
#include <string>

// The ruler has at least one division: cueDivisions 0 gives NumberLine(1, 1).
engine::NumberLine NumberLineLook::line() const
{
    return ruler_ ? engine::NumberLine(1, std::max(view_.cueDivisions, 1)) : view_.line;
}

toolkit::LineLook NumberLineLook::look() const
{
    if (ruler_)
        return {.units = 1, .divisions = line().divisions(), .stripShown = false, .cueDivisions = view_.cueDivisions};
    // A readMark of 0 is a point to read too; while there is one, marker is given as -1.
    const bool reading = view_.readMark >= 0;
    return {.units = view_.line.units(),
            .divisions = view_.line.divisions(),
            .marker = reading ? -1 : view_.line.marker(),
            .readMark = view_.readMark,
            .cueDivisions = view_.cueDivisions,
            .answerNumerator = view_.lineAnswer ? view_.lineAnswer->numerator : 0,
            .answerDenominator = view_.lineAnswer ? view_.lineAnswer->denominator : 0};
}

std::string NumberLineLook::accessibleValue() const
{
    if (ruler_)
        return "Chaque unité en " + std::to_string(view_.cueDivisions) + " morceaux";
    if (view_.readMark >= 0)
        return "Point à lire : " + std::to_string(view_.readMark) + " graduations après 0, chaque unité en "
            + std::to_string(view_.line.divisions()) + " morceaux";
    return view_.markerPosition;
}

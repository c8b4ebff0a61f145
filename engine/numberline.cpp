/*
 * Keeps a marker on a graduated line through cuts and moves, and turns graduations into pixels or
 * French words and pixels back into graduations.
 */
#include "numberline.h"

#include <algorithm>

namespace engine {

void NumberLine::cut(int parts)
{
    // Both grow by the same factor, so the value holds: 3/4 cut in 2 becomes 6/8.
    divisions_ *= parts;
    marker_ *= parts;
}

void NumberLine::placeMarker(int graduation) { marker_ = std::clamp(graduation, 0, graduations()); }

int NumberLine::x(int graduation, int width) const
{
    return static_cast<int>(static_cast<long long>(graduation) * width / graduations());
}

// Rounded to the nearest graduation, halves upward: a click midway goes right.
int NumberLine::graduationAt(int x, int width) const
{
    if (width <= 0)
        return 0;
    const long long scaled = static_cast<long long>(std::clamp(x, 0, width)) * graduations();
    // With 4 graduations over 100 pixels, x = 37 gives 396 / 200 = 1 and x = 38 gives 404 / 200 =
    // 2.
    return static_cast<int>((2 * scaled + width) / (2LL * width));
}

std::string placeInWords(int graduation, int divisions)
{
    const int whole = graduation / divisions;
    const std::string step = std::to_string(graduation) + " sur " + std::to_string(divisions);
    if (graduation % divisions == 0)
        return step + ", sur le " + std::to_string(whole);
    return step + ", entre " + std::to_string(whole) + " et " + std::to_string(whole + 1);
}

std::string markerPosition(const NumberLine &line) { return placeInWords(line.marker(), line.divisions()); }

} // namespace engine

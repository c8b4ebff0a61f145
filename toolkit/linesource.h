#pragma once

#include "boundary.h"

#include <string>

namespace toolkit {

// How a number line looks: whole units from 0, each cut in divisions; the unit strips above it
// cut alike, their pieces up to the marker coloured; a marker, a point to read and marks where
// to cut and the answer, each only when asked for. Graduations count from 0 at the line's start.
struct LineLook
{
    int units = 1;
    int divisions = 1;
    bool stripShown = true;
    int marker = -1; // -1: no marker
    int readMark = -1; // -1: no point to read
    int cueDivisions = 0; // 0: no marks where to cut
    // The answer shown beside the marker: its point, the unit cut in answerDenominator under
    // the line, and the fraction written; 0: none.
    int answerNumerator = 0;
    int answerDenominator = 0;
};

// What a number line surface reads to draw itself and to tell assistive technology.
class LineSource
{
public:
    virtual ~LineSource() = default;

    virtual LineLook look() const = 0;
    // Where graduation g stands on the line drawn width pixels long, and the graduation
    // nearest to x on it: the game's own geometry, so that what is drawn is what is judged.
    virtual int x(int graduation, int width) const = 0;
    virtual int graduationAt(int x, int width) const = 0;
    // What a screen reader says of the line: the marker's position, or the point to read.
    virtual std::string accessibleValue() const = 0;
};

} // namespace toolkit

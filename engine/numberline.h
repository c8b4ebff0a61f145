#pragma once

#include "fraction.h"

#include <string>

namespace engine {

// A number line from 0 to a few whole units, each unit cut into the same count of equal parts,
// with a marker that stands on one graduation. Graduations are numbered from 0 (the line's
// start) to graduations() (its end); a cut keeps the marker on the same point.
class NumberLine
{
public:
    // Finer graduations could no longer be told apart, nor hit with the mouse.
    static constexpr int maxDivisions = 60;

    explicit NumberLine(int units = 1, int divisions = 1)
        : units_(units)
        , divisions_(divisions)
    { }

    int units() const { return units_; }
    int divisions() const { return divisions_; } // parts of each unit
    int graduations() const { return units_ * divisions_; }
    int marker() const { return marker_; }
    // The marker's point: marker over divisions, not reduced.
    Fraction markerValue() const { return {marker_, divisions_}; }

    bool canCut(int parts) const { return divisions_ * parts <= maxDivisions; }
    // Cuts each part of the line in parts; call only when canCut(parts).
    void cut(int parts);
    // The marker moved by some graduations, stopping at either end.
    void moveMarker(int by) { placeMarker(marker_ + by); }
    // The marker on a graduation, brought within the line.
    void placeMarker(int graduation);

    // Where graduation g stands on a line drawn width pixels long from x = 0.
    int x(int graduation, int width) const;
    // The graduation nearest to x on that line (the line's ends beyond it).
    int graduationAt(int x, int width) const;

    bool operator==(const NumberLine &) const = default;

private:
    int units_;
    int divisions_;
    int marker_ = 0;
};

// A graduation in words, counted from 0 in steps of 1/divisions: "3 sur 4, entre 0 et 1", or
// "4 sur 4, sur le 1" on a whole number.
std::string placeInWords(int graduation, int divisions);

// What a screen reader says of the marker, in those words.
std::string markerPosition(const NumberLine &line);

} // namespace engine

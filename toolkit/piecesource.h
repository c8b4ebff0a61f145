#pragma once

#include "boundary.h"

#include "colour.h"

#include <string>

namespace toolkit {

// How one piece of a board looks, in pixels of the board's surface.
struct PieceLook
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    Colour brush = 0;
    Colour pen = 0;
    bool shown = false;
    int penWidth = 1; // a thicker outline marks a piece without relying on its colour
};

// What a board surface reads to draw, hit-test, show hints and answer assistive technology:
// the pieces are the source's records, indexed 0 to count() - 1; the surface keeps no copy.
class PieceSource
{
public:
    virtual ~PieceSource() = default;

    virtual int count() const = 0;
    virtual PieceLook look(int index) const = 0;
    // The tooltip of a piece; empty for none.
    virtual std::string hint(int index) const = 0;
    // What a screen reader says of a piece: its fraction and its place, the place-th of count
    // shown pieces in reading order (from 1).
    virtual std::string accessibleName(int index, int place, int count) const = 0;
    // A piece is a checkable item: checked while selected.
    virtual bool checked(int index) const = 0;
};

} // namespace toolkit

#pragma once

#include <cstdint>

namespace board {

// A colour as the window draws it: 0xBBGGRR.
using Colour = std::uint32_t;

namespace colours {
constexpr Colour panel = 0x0000FF; // red: the board
constexpr Colour strip = 0x00FFFF; // yellow: a unit strip
constexpr Colour cut = 0x00FF00; // lime: a piece made by cutting
constexpr Colour selectedBrush = 0x08F7AA; // the brush of a selected piece
constexpr Colour selectedPen = 0xFFFFFF; // white: the pen of a selected piece
constexpr Colour pen = 0; // black: the pen of any other piece
} // namespace colours

// One piece of the board: numerator/denominator of a unit strip (the numerator is always 1),
// a rectangle in pixels relative to the board, its brush and its selection mark. A piece that
// was cut or erased stays in the board, hidden, so that numbers are never reused.
struct Piece
{
    int denominator = 1;
    int numerator = 1;
    int left = 0, top = 0, width = 0, height = 0;
    Colour brush = colours::strip;
    bool shown = true;
    bool selected = false; // never true for a hidden piece

    Colour pen() const { return selected ? colours::selectedPen : colours::pen; }
    bool operator==(const Piece &) const = default;
};

} // namespace board

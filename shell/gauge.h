#pragma once

namespace drawing {

struct Rectangle
{
    int left, top, right, bottom;
};

// The progress gauge w × h at p steps of 100: its frame fills it, and the bar's top edge rises
// by (h × p) div 100 from h + 2, reaching 2 at p = 100. For p = 0 and 1 the bar's top lies below
// its bottom: nothing is drawn.
struct GaugeGeometry
{
    Rectangle frame;
    Rectangle bar;
};

constexpr GaugeGeometry gaugeGeometry(int w, int h, int p)
{
    return {{0, 0, w, h}, {2, h + 2 - (h * p) / 100, w - 2, h - 2}};
}

} // namespace drawing

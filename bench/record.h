#pragma once

#include "toolkit/colour.h"

#include <string>

// A piece as plain data: what the floors of the benchmark work on, with a hash index by name.
struct Record
{
    std::string name;
    std::string hint;
    int left, top, width, height, tag;
    toolkit::Colour brush, pen;
    bool visible;
    bool showHint = false;
};

#pragma once

#include <array>

namespace engine {

// One exercise: a unit fraction of the unit strip. Only the denominator is read.
struct TableFraction
{
    int numerator;
    int denominator;
};

// The exercises, indexed by exercise number. Row 0 is never drawn (every level starts at 1).
// Rows 1-5 need one cut, 6-20 two (8: three), 21-37 three, 38-57 one to six; every
// denominator is a product of the cut factors 2, 3, 5, 7 and 11.
inline constexpr std::array<TableFraction, 58> exerciseTable{{
    {0, 0},  {1, 2},  {1, 3},  {1, 5},  {1, 7},   {1, 11}, {1, 4},  {1, 6},   {1, 8},  {1, 9},  {1, 10}, {1, 14},
    {1, 22}, {1, 15}, {1, 21}, {1, 33}, {1, 25},  {1, 35}, {1, 55}, {1, 49},  {1, 77}, {1, 12}, {1, 20}, {1, 28},
    {1, 44}, {1, 18}, {1, 30}, {1, 42}, {1, 66},  {1, 50}, {1, 70}, {1, 110}, {1, 27}, {1, 45}, {1, 63}, {1, 99},
    {1, 75}, {1, 98}, {1, 36}, {1, 60}, {1, 4},   {1, 8},  {1, 16}, {1, 32},  {1, 64}, {1, 3},  {1, 9},  {1, 27},
    {1, 81}, {1, 5},  {1, 25}, {1, 75}, {1, 100}, {1, 90}, {1, 24}, {1, 54},  {1, 56}, {1, 4},
}};

} // namespace engine

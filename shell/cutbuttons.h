#pragma once

// The cut buttons: which button cuts in how many parts (the board's cut sizes, in order), and
// where it stands.

#include "form1.h"

#include <array>

struct CutButton
{
    const char *name;
    toolkit::Button *TForm1::*member;
    int parts;
    int left;
    const char *shortcut; // a key that types nothing in a field
};

inline constexpr std::array<CutButton, 5> cutButtons{{
    {"BitBtn7", &TForm1::BitBtn7, board::Board::cutSizes[0], 103, "Alt+2"},
    {"BitBtn8", &TForm1::BitBtn8, board::Board::cutSizes[1], 242, "Alt+3"},
    {"BitBtn9", &TForm1::BitBtn9, board::Board::cutSizes[2], 382, "Alt+5"},
    {"BitBtn10", &TForm1::BitBtn10, board::Board::cutSizes[3], 521, "Alt+7"},
    {"BitBtn11", &TForm1::BitBtn11, board::Board::cutSizes[4], 660, "Alt+1"},
}};
static_assert(cutButtons.size() == std::size(board::Board::cutSizes));

// The parts of the cut button sender, or 0 for any other component.
inline int partsOf(const TForm1 &form, const Component *sender)
{
    for (const CutButton &button : cutButtons)
        if (form.*button.member == sender)
            return button.parts;
    return 0;
}

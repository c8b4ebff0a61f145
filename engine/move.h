#pragma once

#include <string>
#include <utility>

namespace engine {

// A pupil's move on the game area, from the window's controls and keys. Each backend accepts
// the moves of its look and refuses or ignores the others.
struct Move
{
    enum class Kind {
        NewBoard, // text: the count of unit strips typed
        UnitCountTyped, // text: the count field as it was before the key
        Cut, // number: the parts each selected piece, or the line, is cut into
        Toggle, // number: the piece, from 1
        SelectAll,
        SelectNone,
        Erase,
        Report, // the board's report, said in short
        MoveMarker, // number: graduations, signed
        PlaceMarker, // number: the graduation
        Type, // text: the answer typed so far
        Compare, // number: '<', '=' or '>'
    };
    Move(Kind kind, int number = 0, std::string text = {})
        : kind(kind)
        , number(number)
        , text(std::move(text))
    { }

    Kind kind;
    int number;
    std::string text;
};

} // namespace engine

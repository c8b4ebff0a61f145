#pragma once

#include "board/board.h"
#include "view.h"

#include <string>

namespace engine {

// What an activity draws on and shows: the board of strips and the game area's part of the
// view. The game owns both and lends them to the activity being played.
struct Stage
{
    board::Board &board;
    GameView &view;
    std::string decimalSeparator; // the user's, for the board report's total
};

} // namespace engine

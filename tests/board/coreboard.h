#pragma once

// A core board played from a recipe, as the window's buttons would play it.

#include "board/board.h"
#include "recipe.h"

#include <string>

namespace boardtest {

struct CorePlayer
{
    board::Board board;
    void newBoard(int n) { board.reset(n, 864); }
    void click(int n) { board.toggle(n); }
    void cut(int k)
    {
        if (board.canCut(k))
            board.cut(k);
    }
    void selectAll() { board.selectAll(); }
    void erase() { board.eraseSelection(); }
};

inline board::Board played(const std::string &recipe)
{
    CorePlayer player;
    play(player, recipe);
    return player.board;
}

// Cuts the last piece in 11, times over: 1/11, 1/121, ... of the strip it came from.
inline void cutLastBy11(board::Board &on, int times)
{
    for (int i = 0; i < times; ++i) {
        on.toggle(on.size());
        on.cut(11);
    }
}

} // namespace boardtest

#pragma once

// A recipe played through the window's own buttons and clicks.

#include "recipe.h"
#include "support/window.h"

#include <string>

namespace boardtest {

struct WindowPlayer
{
    TForm1 &form;
    void newBoard(int n) { support::newBoard(form, std::to_string(n)); }
    void click(int n) { support::click(form, {n}); }
    void cut(int k) { support::cutButton(form, k)->click(); }
    void selectAll() { form.BitTout->click(); }
    void erase() { form.BitEffacer->click(); }
};

inline void play(TForm1 &form, const std::string &recipe)
{
    WindowPlayer player{form};
    play(player, recipe);
}

} // namespace boardtest

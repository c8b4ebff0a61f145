#pragma once

#include "engine/view.h"
#include "toolkit/component.h"
#include "toolkit/control.h"

#include <vector>

// One kind of look of the game area (engine::Look): the controls it shows, how it shows the
// game's view on them, and what Tab reaches on it. Its controls' inputs go to the game as moves.
class Face
{
public:
    virtual ~Face() = default;
    // Shows the view on the face's controls.
    virtual void render(const engine::GameView &view) = 0;
    // Hides the face's own controls: another look takes the game area.
    virtual void hide() = 0;
    // The face's controls Tab reaches, in reading order.
    virtual std::vector<toolkit::Component *> tabStops(const engine::GameView &view) const = 0;
    // Where the pupil types the answer, when the exercise shown asks for one.
    virtual toolkit::Control *answerField(const engine::GameView &) const { return nullptr; }
};

#pragma once

#include "engine/view.h"
#include "toolkit/layout.h"

#include <vector>

class TForm1;

// "Annuler" (Ctrl+Z) and "Recommencer", beside the cut buttons: the last move taken back, the
// exercise put back as proposed. Shown with help, while an activity is played.
class UndoButtons
{
public:
    // The buttons, added to the window's layout.
    static std::vector<toolkit::ControlSpec> controls();

    explicit UndoButtons(TForm1 &form);

    void render(const engine::GameView &view);
    // The buttons Tab reaches, in reading order.
    std::vector<toolkit::Component *> tabStops() const;

private:
    TForm1 &form_;
};

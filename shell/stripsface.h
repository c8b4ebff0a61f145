#pragma once

#include "face.h"

class TForm1;

// The strip board: the unit-strip button and count, the cut buttons, the selection tools, the
// report of the pieces, and the ruler that marks where to cut.
class StripsFace : public Face
{
public:
    explicit StripsFace(TForm1 &form)
        : form_(form)
    { }

    void render(const engine::GameView &view) override;
    void hide() override;
    std::vector<toolkit::Component *> tabStops(const engine::GameView &view) const override;

private:
    TForm1 &form_;
};

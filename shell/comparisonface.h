#pragma once

#include "face.h"
#include "toolkit/layout.h"

#include <vector>

class TForm1;

// Two fractions to compare: shown as strips on the board or as numbers, with the buttons "<",
// "=" and ">" (and those keys) that choose the sign between them.
class ComparisonFace : public Face
{
public:
    // The face's controls, added to the window's layout.
    static std::vector<toolkit::ControlSpec> controls();

    explicit ComparisonFace(TForm1 &form);

    void render(const engine::GameView &view) override;
    void hide() override;
    std::vector<toolkit::Component *> tabStops(const engine::GameView &view) const override;

private:
    TForm1 &form_;
};

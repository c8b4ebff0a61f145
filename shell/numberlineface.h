#pragma once

#include "face.h"

class TForm1;

// The number line: cut with the cut buttons, its marker moved by the arrows or the mouse, the
// marker's fraction beside it, and the field where a fraction read is typed.
class NumberLineFace : public Face
{
public:
    explicit NumberLineFace(TForm1 &form);

    void render(const engine::GameView &view) override;
    void hide() override;
    std::vector<toolkit::Component *> tabStops(const engine::GameView &view) const override;
    toolkit::Control *answerField(const engine::GameView &view) const override;

private:
    TForm1 &form_;
};

#pragma once

#include "engine/view.h"
#include "toolkit/linesource.h"

// The game's number line as a number line surface reads it; or, as a ruler, the marks where to
// cut under the board's strip, with no strip, marker or point of its own.
class NumberLineLook : public toolkit::LineSource
{
public:
    NumberLineLook(const engine::GameView &view, bool ruler)
        : view_(view)
        , ruler_(ruler)
    { }

    toolkit::LineLook look() const override;
    // "3 sur 4, entre 0 et 1"; the point to read; or where the ruler marks cuts.
    std::string accessibleValue() const override;
    int x(int graduation, int width) const override { return line().x(graduation, width); }
    int graduationAt(int x, int width) const override { return line().graduationAt(x, width); }

private:
    engine::NumberLine line() const;

    const engine::GameView &view_;
    bool ruler_;
};

#pragma once

#include "boundary.h"

#include "control.h"

#include <functional>
#include <string>

class QWidget;

namespace toolkit {

class LineSource;
class NumberLineWidget;

// A number line as one control, drawn from its source's look: the strips above it, its
// graduations and marker. The arrow keys move the marker by one graduation, Home and End take
// it to the ends; a mouse press or drag puts it on the nearest graduation.
class NumberLineSurface : public Control
{
public:
    // The line's ends lie this far inside the control, as a board's strips do.
    static constexpr int margin = 30;

    using MoveHandler = std::function<void(int by)>;
    using PlaceHandler = std::function<void(int graduation)>;

    NumberLineSurface(Form &owner, QWidget *parent);

    const LineSource *source() const { return source_; }
    // The source must outlive the surface or be replaced first; null draws nothing.
    void setSource(const LineSource *source);
    // The source's look changed: drawn anew, and assistive technology told of a new value.
    void changed();

    void setOnMove(MoveHandler handler) { onMove_ = std::move(handler); }
    void setOnPlace(PlaceHandler handler) { onPlace_ = std::move(handler); }
    // Runs the handlers inside the error boundary, when the look has a marker.
    void move(int by);
    void place(int graduation);
    // The graduation nearest to x of the control.
    int graduationAt(int x) const;
    // Whether the control takes the keyboard: a marker to move.
    bool takesKeys() const;

    // What assistive technology says of the control: its name is the source's value, said
    // anew at each change ("3 sur 4, entre 0 et 1"); its description tells what it is.
    const std::string &accessibleName() const { return value_; }
    void setAccessibleDescription(const std::string &description);

private:
    NumberLineWidget &line() const;

    const LineSource *source_ = nullptr;
    MoveHandler onMove_;
    PlaceHandler onPlace_;
    std::string value_;
};

} // namespace toolkit

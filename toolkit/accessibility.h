#pragma once

#include "boundary.h"

#include <functional>
#include <string>

class QAccessibleEvent;

namespace toolkit {

class Shape;

// Shapes are records, not widgets, so assistive technology (screen readers) learns of them
// through the surface that hosts them: each shape shown there is a child of the surface, named
// by its window's shape namer (Form::setShapeNamer), or by its hint when the namer gives
// nothing, and pressed like a mouse down on it. A shape with neither a name nor a mouse-down
// handler is decoration and is left out.
using ShapeNamer = std::function<std::string(const Shape &shape)>;

// What the board tells assistive technology (pieces shown, hidden, renamed, focused; its
// children changed) goes to the platform while a client listens (QAccessible::setActive), and
// to this listener as well: the platform may have no bridge, as under tests.
using AccessibilityListener = void (*)(QAccessibleEvent *event);
void setAccessibilityListener(AccessibilityListener listener);

} // namespace toolkit

#pragma once

#include "boundary.h"

class QAccessibleEvent;

namespace toolkit {

// What the board tells assistive technology (pieces shown, hidden, renamed, focused; its
// children changed) goes to the platform while a client listens (QAccessible::setActive), and
// to this listener as well: the platform may have no bridge, as under tests.
using AccessibilityListener = void (*)(QAccessibleEvent *event);
void setAccessibilityListener(AccessibilityListener listener);

} // namespace toolkit

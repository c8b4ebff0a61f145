#pragma once

#include "boundary.h"

namespace toolkit {

// A number line tells a screen reader where its marker stands through its name, read when the
// line takes focus or is asked; the game announces each move itself. The name is read afresh
// each time rather than set on the widget: a name changed on the focused line reaches Orca
// (with Qt 6.4) as content it refuses to speak.
void installNumberLineAccessibility();

} // namespace toolkit

#include "windowsurroundings.h"

#include "toolkit/locale.h"

std::string WindowSurroundings::today() { return toolkit::currentShortDate(); }

std::string WindowSurroundings::decimalSeparator() { return toolkit::decimalSeparator(); }

// A rule of the game reaching for the window's toolkit: must not compile.
#include "toolkit/shape.h"

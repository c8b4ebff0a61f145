// A rule of the game using the core only: compiles.
#include "core/wholenumber.h"

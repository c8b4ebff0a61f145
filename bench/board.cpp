#include "suites.h"
// The user actions on the largest board: added with the strip board.
void benchBoard() {}

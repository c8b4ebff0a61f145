#include "suites.h"
void benchPieces() {}

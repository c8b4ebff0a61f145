#include "suites.h"
int startupChild(int, char **) { return 0; }
void benchStartup(const char *) {}

// Not built yet: filled in by its own change.
#include "shell/form1.h"

void TForm1::Timer2Timer(Component *) {}

void TForm1::gaugeProgress(int) {}

void TForm1::lescore(int) {}


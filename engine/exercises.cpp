// Not built yet: filled in by its own change.
#include "shell/form1.h"

void TForm1::proposer() {}

void TForm1::proposerAc1() {}

void TForm1::proposerAc2() {}

bool TForm1::dejaFait(int, int) { return false; }

void TForm1::Timer1Timer(Component *) {}


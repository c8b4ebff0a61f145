// Not built yet: filled in by its own change.
#include "shell/form1.h"

void TForm1::BitBtn5Click(Component *) {}

void TForm1::verifier() {}

bool TForm1::BilanAc1() { return false; }

bool TForm1::BilanAc2() { return false; }

void TForm1::Timer3Timer(Component *) {}


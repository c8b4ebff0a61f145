// Not built yet: filled in by its own change.
#include "shell/form1.h"

void TForm1::LeNouveau(int) {}

void TForm1::detruireTout() {}

void TForm1::creerPanel() {}

void TForm1::creerShapes(int) {}

void TForm1::BitBtn6Click(Component *) {}

void TForm1::EuniteExit(Component *) {}

void TForm1::EuniteKeyPress(Component *, char32_t &) {}


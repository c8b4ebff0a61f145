// Not built yet: filled in by its own change.
#include "shell/form1.h"

void TForm1::Bilan() {}

int TForm1::ppcm(int a, int) { return a; }

int TForm1::pgcd(int a, int) { return a; }

void TForm1::affichageFractionnaire(const std::string &, const std::string &) {}


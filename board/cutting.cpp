// Not built yet: filled in by its own change.
#include "shell/form1.h"

void TForm1::decouperShapes(int) {}

void TForm1::fractionnerShape(toolkit::Shape *, int) {}

void TForm1::BitBtn7Click(Component *) {}

void TForm1::BitBtn8Click(Component *) {}

void TForm1::BitBtn9Click(Component *) {}

void TForm1::BitBtn10Click(Component *) {}

void TForm1::BitBtn11Click(Component *) {}


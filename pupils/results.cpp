// Not built yet: filled in by its own change.
#include "shell/form1.h"

void TForm1::sauveResultat() {}


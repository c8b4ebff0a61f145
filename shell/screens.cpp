// Not built yet: filled in by its own change.
#include "shell/form1.h"

void TForm1::BitBtn2Click(Component *) {}

void TForm1::BitBtn3Click(Component *) {}

void TForm1::BitBtn4Click(Component *) {}

void TForm1::BitBtn12Click(Component *) {}

void TForm1::MenuItem6Click(Component *) {}

void TForm1::MenuItem4Click(Component *) {}

void TForm1::MenuItem2Click(Component *) {}

void TForm1::MenuItem1Click(Component *) {}

void TForm1::MenuItem9Click(Component *) {}

void TForm1::MenuItem10Click(Component *) {}


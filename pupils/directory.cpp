// Not built yet: filled in by its own change.
#include "shell/form1.h"

void TForm1::Toutdebut() {}

void TForm1::Button5Click(Component *) {}

void TForm1::inscrit(const std::string &, const std::string &, const std::string &) {}

void TForm1::Edit2DblClick(Component *) {}


// Not built yet: filled in by its own change.
#include "shell/form1.h"

void TForm1::chargeinfos() {}

void TForm1::enregistrer(const std::string &, const std::string &) {}

void TForm1::ComboBox1Change(Component *) {}

void TForm1::BitBtn1Click(Component *) {}

void TForm1::FormCreate(Component *) {}

void TForm1::FormClose(Component *) {}


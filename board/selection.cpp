// Selecting pieces, erasing the selection, and showing or hiding the selection tools.

#include "shell/form1.h"

void TForm1::FShapeMouseDown(toolkit::Shape *, toolkit::MouseButton, int, int) {}

void TForm1::BitToutClick(Component *) {}

void TForm1::BitAucunClick(Component *) {}

void TForm1::BitEffacerClick(Component *) {}

void TForm1::effacerSelec()
{
    BitEffacer->setVisible(false);
    Ldivid->setVisible(false);
    Ldiviz->setVisible(false);
}

void TForm1::afficherSelec()
{
    BitEffacer->setVisible(true);
    LBouts->setVisible(true);
    Ldivid->setVisible(true);
    Ldiviz->setVisible(true);
}

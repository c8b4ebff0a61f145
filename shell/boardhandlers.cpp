// The strip board: the unit-count field, the cut, selection and erase buttons, and the report.

#include "board/unitcount.h"
#include "cutbuttons.h"
#include "form1.h"

void TForm1::BitBtn6Click(Component *)
{
    // An emptied field counts as one unit, and the field shows that "1" before the game reads it.
    if (Eunite->text().empty())
        Eunite->setText("1");
    run(game.newBoard(Eunite->text()));
}

void TForm1::EuniteExit(Component *)
{
    if (Eunite->text().empty())
        Eunite->setText("1");
}

void TForm1::EuniteKeyPress(Component *, char32_t &Key)
{
    // Key is passed by reference, so the zero replaces the refused character for the caller.
    if (!board::keptInUnitCount(Key))
        Key = 0;
    // The game is given the field's text after a refused character too, and the window is redrawn
    // here because this call does not go through run().
    game.unitCountTyped(Eunite->text());
    render();
}

// The five cut buttons meet here. Their handlers are alike because partsOf() finds the number of
// parts from the button that sent the click.
void TForm1::decouperShapes(int k) { run(game.cut(k)); }

void TForm1::BitBtn7Click(Component *Sender) { decouperShapes(partsOf(*this, Sender)); }

void TForm1::BitBtn8Click(Component *Sender) { decouperShapes(partsOf(*this, Sender)); }

void TForm1::BitBtn9Click(Component *Sender) { decouperShapes(partsOf(*this, Sender)); }

void TForm1::BitBtn10Click(Component *Sender) { decouperShapes(partsOf(*this, Sender)); }

void TForm1::BitBtn11Click(Component *Sender) { decouperShapes(partsOf(*this, Sender)); }

void TForm1::FShapeMouseDown(int n) { run(game.toggle(n)); }

void TForm1::BitToutClick(Component *) { run(game.selectAll()); }

void TForm1::BitAucunClick(Component *) { run(game.selectNone()); }

void TForm1::BitEffacerClick(Component *) { run(game.eraseSelection()); }

void TForm1::Bilan() { run(game.showReport()); }

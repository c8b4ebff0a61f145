// The start and the end of a game, the level menus, "Vérifier" and the three clocks.

#include "form1.h"

// The tick count is brought up to date before an exercise may be drawn: the counting clock
// only counts when asked, so that an idle window never wakes the machine.
void TForm1::commenceClick(Component *)
{
    Timer1->catchUp();
    run(game.start());
}

void TForm1::MenuItem5Click(Component *) { run(game.changeLevel(-1)); }

void TForm1::MenuItem7Click(Component *) { run(game.changeLevel(+1)); }

void TForm1::Timer1Timer(Component *) { game.countTick(); }

void TForm1::BitBtn5Click(Component *)
{
    if (game.view().typedShown)
        game.typeFraction(EFraction->text());
    run(game.verify());
}

void TForm1::Timer3Timer(Component *)
{
    Timer1->catchUp();
    run(game.pauseTick());
}

void TForm1::Timer2Timer(Component *) { run(game.clockStep()); }

void TForm1::BitTerminerClick(Component *) { run(game.finish()); }

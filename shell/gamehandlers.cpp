// The start and the end of a game, the level menus, "Vérifier" and the three clocks.

#include "form1.h"

void TForm1::commenceClick(Component *) { run(game.start()); }

void TForm1::MenuItem5Click(Component *) { run(game.changeLevel(-1)); }

void TForm1::MenuItem7Click(Component *) { run(game.changeLevel(+1)); }

void TForm1::Timer1Timer(Component *) { game.countTick(); }

// The answer typed goes with every check; an exercise that reads no typed answer ignores it.
void TForm1::BitBtn5Click(Component *)
{
    game.typeFraction(EFraction->text());
    run(game.verify());
}

void TForm1::Timer3Timer(Component *) { run(game.pauseTick()); }

void TForm1::Timer2Timer(Component *) { run(game.clockStep()); }

void TForm1::BitTerminerClick(Component *) { run(game.finish()); }

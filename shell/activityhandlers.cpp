// The activities beside the strips game: their choice, help, and the number line's marker.

#include "form1.h"

void TForm1::chooseActivityClick(std::size_t activity) { run(game.chooseActivity(activity)); }

void TForm1::BitAideClick(Component *) { run(game.help()); }

void TForm1::BitMontreClick(Component *) { run(game.showMe()); }

// The answer shown gives way to the pupil's turn.
void TForm1::BitAToiClick(Component *) { run(game.showMe()); }

void TForm1::moveMarker(int by) { run(game.moveMarker(by)); }

void TForm1::placeMarker(int graduation) { run(game.placeMarker(graduation)); }

// The welcome panel's pupils, and the creation and closing of the window.

#include "form1.h"

void TForm1::Button5Click(Component *) { run(game.registerPupil(Edit2->text())); }

void TForm1::Edit2DblClick(Component *)
{
    Edit2->setText("");
    Edit2->setFocus();
}

void TForm1::ComboBox1Change(Component *) { run(game.choosePupil(ComboBox1->text())); }

void TForm1::BitBtn1Click(Component *) { run(game.play()); }

void TForm1::FormCreate(Component *) { render(); }

// The window closes once the games waiting are recorded, or given up by the user's choice.
void TForm1::FormClose(Component *, bool &CanClose) { CanClose = apply(game.quit()); }

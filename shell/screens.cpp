// Screens and menus: the end-of-game buttons, learning mode and the menu entries of the window.

#include "shell/form1.h"
#include "shell/form2.h"
#include "toolkit/dialogs.h"
#include "version.h"

void TForm1::BitBtn2Click(Component *) { run(game.playAgain()); }

void TForm1::BitBtn3Click(Component *) { run(game.otherPupil()); }

void TForm1::BitBtn4Click(Component *) { run(game.quit()); }

void TForm1::BitBtn12Click(Component *) { run(game.learn()); }

void TForm1::MenuItem6Click(Component *) { run(game.changePupil()); }

void TForm1::MenuItem4Click(Component *) { run(game.quit()); }

// The class's time for a game, when it is not the normal one, so that a teacher sees it is on.
void TForm1::MenuItem2Click(Component *)
{
    const std::string notice = game.view().timeNotice;
    toolkit::showMessage("Ce logiciel vous est offert librement par ses auteurs, l'équipe du projet Fractions. "
                         "Version " FRACTIONS_VERSION ", licence GNU GPL version 3 ou ultérieure.\r"
                         "Pour nous écrire : le suivi des demandes du projet Fractions."
                         + (notice.empty() ? "" : "\r" + notice));
}

// "Information" only opens its submenu.
void TForm1::MenuItem1Click(Component *) { }

// The backdrop window may not exist yet (or at all, in a window built on its own).
void TForm1::MenuItem9Click(Component *)
{
    if (!Form2)
        return;
    Form2->show();
    Form2->bringToFront();
}

void TForm1::MenuItem10Click(Component *)
{
    if (Form2)
        Form2->setVisible(false);
    setStayOnTop(false);
}

// Screens and menus: the end-of-game buttons, learning mode and the menu entries of the
// window. There is no screen variable: the visibility of Entree, Fini and commence is the screen.

#include "shell/form1.h"
#include "shell/form2.h"
#include "toolkit/dialogs.h"
#include "version.h"

void TForm1::BitBtn2Click(Component *)
{
    Fini->setVisible(false);
    jouer();
}

void TForm1::BitBtn3Click(Component *)
{
    sauveResultat();
    Fini->setVisible(false);
    Entree->setVisible(true);
}

// The game was recorded when it ended, unless that save failed and the game still waits.
void TForm1::BitBtn4Click(Component *)
{
    sauveResultat(true);
    toolkit::endApplication();
}

// The board and the report with no clock, no judging and no score: "Vérifier" stays hidden
// until the next "Jouer".
void TForm1::BitBtn12Click(Component *)
{
    Entree->setVisible(false);
    commence->setVisible(false);
    BitBtn5->setVisible(false);
    BitBtn6->setEnabled(true);
    Label1->setCaption("Mode apprentissage.");
}

// "Changer de joueur": records the game under way and goes back to the welcome screen. On the
// end-of-game screen it only retries a game whose save failed ("Autre joueur" leads back).
void TForm1::MenuItem6Click(Component *)
{
    if (Fini->visible()) {
        sauveResultat();
        return;
    }
    detruireTout();
    effacerSelec();
    Timer2->setEnabled(false);
    Timer3->setEnabled(false);
    BitBtn5->setEnabled(false);
    sauveResultat();
    Fini->setVisible(false);
    Entree->setVisible(true);
    commence->setVisible(false);
}

void TForm1::MenuItem4Click(Component *)
{
    sauveResultat(true);
    toolkit::endApplication();
}

void TForm1::MenuItem2Click(Component *)
{
    toolkit::showMessage("Ce logiciel vous est offert librement par ses auteurs, l'équipe du projet Fractions. "
                         "Version " FRACTIONS_VERSION ", licence GNU GPL version 3 ou ultérieure.\r"
                         "Pour nous écrire : le suivi des demandes du projet Fractions.");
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

// A piece is the fraction numerator / denominator of a unit strip; its shape's tag is its number.
std::string TForm1::nomAccessible(const toolkit::Shape &piece) const
{
    if (!Dpanel || piece.parent() != Dpanel)
        return {};
    const board::Piece &morceau = board.piece(piece.tag());
    const std::string marque = morceau.selected ? ", sélectionné" : ", non sélectionné";
    return std::to_string(morceau.numerator) + "/" + std::to_string(morceau.denominator) + marque;
}

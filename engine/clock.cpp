// The game clock: 100 steps per game, each redrawing the progress gauge and the score, and
// the end of the game at the 100th step.

#include "shell/form1.h"
#include "toolkit/canvas.h"
#include "toolkit/dialogs.h"

#include <string>

namespace {

constexpr int pasParPartie = 100;
constexpr toolkit::Colour vertCadre = 0x008000;
constexpr toolkit::Colour citron = 0x00FF00; // the bar
constexpr toolkit::Colour rougeBarre = 0x0000FF; // the bar's outline
constexpr toolkit::Colour noir = 0;

} // namespace

void TForm1::Timer2Timer(Component *)
{
    progression = progression + 1;
    gaugeProgress(progression);
    lescore(score);
    if (progression != pasParPartie)
        return;
    Timer2->setEnabled(false);
    Timer3->setEnabled(false); // an exercise pending after a right answer is never proposed
    BitBtn5->setEnabled(false);
    ++partiesTerminees;
    toolkit::showMessage("C'est fini pour cette fois.");
    Fini->setVisible(true);
    detruireTout();
    effacerSelec();
    sauveResultat();
}

void TForm1::gaugeProgress(int p)
{
    const int w = gauge->width();
    const int h = gauge->height();
    toolkit::Canvas &c = gauge->canvas();
    c.setBrushStyle(toolkit::BrushStyle::Solid);
    c.setBrushColour(couleurJauge);
    c.setPenColour(vertCadre);
    c.setPenWidth(3);
    c.rectangle(0, 0, w, h);
    c.setBrushColour(citron);
    c.setPenColour(rougeBarre);
    c.setPenWidth(1);
    // The top edge rises by (h * p) div 100 from h + 2: it reaches 2 at p = 100, and for
    // p = 0 and 1 it lies below the bottom edge, so no bar is drawn.
    c.rectangle(2, h + 2 - (h * p) / 100, w - 2, h - 2);
}

void TForm1::lescore(int v)
{
    toolkit::Canvas &c = gauge->canvas();
    c.setFont("Arial", 48, true, noir);
    const std::string texte = std::to_string(v);
    const int tw = c.textWidth(texte);
    const int th = c.textHeight(texte);
    gaugeProgress(progression);
    c.setBrushStyle(toolkit::BrushStyle::Clear);
    c.textOut((gauge->width() - tw) / 2, (gauge->height() - th) / 2, texte);
}

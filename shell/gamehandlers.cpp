// Levels, exercises, judging, the game clock and the gauge: the window's side of the engine.

#include "core/wholenumber.h"
#include "engine/gauge.h"
#include "form1.h"
#include "pupils/shownname.h"
#include "toolkit/canvas.h"
#include "toolkit/dialogs.h"
#include "toolkit/errors.h"

#include <string>

namespace {

constexpr toolkit::Colour jaunePale = 0xD9FFFF; // the instruction line while an exercise waits
constexpr toolkit::Colour lavandePale = 0xFFDDFD; // the instruction line once an answer is judged
constexpr toolkit::Colour vertPale = 0xCFFFD0; // the first piece after a right answer
constexpr toolkit::Colour couleurJauge = 0xAA10AA;
constexpr toolkit::Colour vertCadre = 0x008000;
constexpr toolkit::Colour citron = 0x00FF00; // the bar
constexpr toolkit::Colour rougeBarre = 0x0000FF; // the bar's outline
constexpr toolkit::Colour noir = 0;

// A caption of the fraction display as a whole number.
int entierAffiche(const toolkit::Label &label)
{
    const std::optional<int> valeur = wholeNumber(label.caption());
    if (!valeur)
        throw toolkit::Error("« " + label.caption() + " » n'est pas un nombre entier valide.");
    return *valeur;
}

void rectangle(toolkit::Canvas &c, const engine::Rectangle &r) { c.rectangle(r.left, r.top, r.right, r.bottom); }

} // namespace

void TForm1::reinitialiser()
{
    game.restart();
    setCaption(" Activités sur les fractions. Tu es " + pupils::shownName(pupil.name) + " et tu joues au niveau "
               + std::to_string(game.level) + ".");
    gaugeProgress(0);
    lescore(0);
    if (game.activity == 2)
        afficherSelec();
}

void TForm1::leniveau()
{
    effacerSelec();
    LBouts->setVisible(false);
    const engine::Level &niveau = game.setUp();
    Timer2->setInterval(niveau.stepInterval);
    if (niveau.counterShown)
        LBouts->setVisible(true);
    reinitialiser();
}

// A new game starts once the games waiting are recorded, or have been tried.
void TForm1::jouer()
{
    sauveResultat();
    Timer2->setEnabled(false);
    leniveau();
    commence->setVisible(true);
    Entree->setVisible(false);
    BitBtn1->setEnabled(false);
}

void TForm1::commenceClick(Component *)
{
    commence->setVisible(false);
    leniveau();
    BitBtn5->setEnabled(true);
    BitBtn6->setEnabled(true);
    Timer2->setEnabled(true);
    Timer3->setEnabled(false);
    proposer();
}

void TForm1::MenuItem5Click(Component *) { changerDeNiveau(-1); }

void TForm1::MenuItem7Click(Component *) { changerDeNiveau(+1); }

// "Niveau précédent" and "Niveau suivant" record the game under way and start the other level,
// within 1 to 10; on the welcome panel, or with no pupil, they do nothing.
void TForm1::changerDeNiveau(int ecart)
{
    if (Entree->visible() || pupil.name == "null")
        return;
    const int cible = game.level + ecart;
    if (cible >= engine::firstLevel && cible <= engine::lastLevel) {
        detruireTout();
        effacerSelec();
        BitBtn5->setEnabled(false);
        sauveResultat();
        game.level = game.level + ecart;
        jouer();
    }
    Fini->setVisible(false);
}

void TForm1::proposer()
{
    Timer1->catchUp();
    game.propose(compteurTops, random);
    Label1->setCaption(game.exercise.instruction);
    Label1->setColour(jaunePale);
}

void TForm1::Timer1Timer(Component *) { ++compteurTops; }

void TForm1::BitBtn5Click(Component *)
{
    if (board.size() != 0)
        verifier();
    else
        toolkit::showMessage("Tu n'as rien fait !");
}

void TForm1::verifier()
{
    if (game.judging)
        return;
    // Activity 2 answers with the fraction the report last showed.
    const bool fraction = game.activity == 2;
    const int numerateur = fraction ? entierAffiche(*Ldivid) : 0;
    const int denominateur = fraction ? entierAffiche(*Ldiviz) : 0;
    Label1->setColour(lavandePale);
    const engine::Verdict verdict = game.judge(board::tally(board), board.unitStrips(), numerateur, denominateur);
    // The clock ticks on under the box: when the game ends there, nothing follows.
    const int partie = game.gamesEnded;
    if (verdict.right) {
        lescore(game.score);
        toolkit::showMessage("C'est bien !");
        if (game.gamesEnded != partie)
            return;
        if (!shapes_.empty())
            shapes_.front()->setColour(vertPale);
        Timer3->setInterval(engine::Game::pauseTickInterval);
        Timer3->setEnabled(true);
    } else {
        toolkit::showMessage("Non !\r" + verdict.reason);
        if (game.gamesEnded != partie)
            return;
        game.mistake();
        Timer2->setInterval(game.stepInterval);
    }
}

void TForm1::Timer3Timer(Component *)
{
    if (game.pauseTick()) {
        Timer3->setEnabled(false);
        proposer();
    }
}

void TForm1::Timer2Timer(Component *)
{
    const engine::Game::Step pas = game.step();
    gaugeProgress(game.progression);
    lescore(game.score);
    if (pas != engine::Game::Step::Over)
        return;
    Timer2->setEnabled(false);
    Timer3->setEnabled(false); // an exercise pending after a right answer is never proposed
    BitBtn5->setEnabled(false);
    toolkit::showMessage("C'est fini pour cette fois.");
    Fini->setVisible(true);
    detruireTout();
    effacerSelec();
    sauveResultat();
}

void TForm1::gaugeProgress(int p)
{
    const engine::GaugeGeometry dessin = engine::gaugeGeometry(gauge->width(), gauge->height(), p);
    toolkit::Canvas &c = gauge->canvas();
    c.setBrushStyle(toolkit::BrushStyle::Solid);
    c.setBrushColour(couleurJauge);
    c.setPenColour(vertCadre);
    c.setPenWidth(3);
    rectangle(c, dessin.frame);
    c.setBrushColour(citron);
    c.setPenColour(rougeBarre);
    c.setPenWidth(1);
    rectangle(c, dessin.bar);
}

void TForm1::lescore(int v)
{
    toolkit::Canvas &c = gauge->canvas();
    c.setFont("Arial", 48, true, noir);
    const std::string texte = std::to_string(v);
    const int tw = c.textWidth(texte);
    const int th = c.textHeight(texte);
    gaugeProgress(game.progression);
    c.setBrushStyle(toolkit::BrushStyle::Clear);
    c.textOut((gauge->width() - tw) / 2, (gauge->height() - th) / 2, texte);
}

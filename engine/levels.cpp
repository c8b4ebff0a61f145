// Game state and level table: the reset at the start of a game, the level set-up, and the
// operations that start a game or change the level.

#include "leveltable.h"
#include "shell/form1.h"

void TForm1::reinitialiser()
{
    dejaFaits.fill(0);
    rangFaits = 1;
    setCaption(" Activités sur les fractions. Tu es " + joueur + " et tu joues au niveau " + std::to_string(niveau)
               + ".");
    score = 0;
    progression = 0;
    gaugeProgress(0);
    lescore(0);
    if (activite == 2)
        afficherSelec();
}

void TForm1::leniveau()
{
    effacerSelec();
    LBouts->setVisible(false);
    if (niveau > 10)
        niveau = 10;
    // A level below 1 can only come from an edited pupil file: it is played as level 1, so
    // that the draw of exercises always has a range to draw from.
    if (niveau < 1)
        niveau = 1;
    const Niveau &ligne = tableNiveaux[std::size_t(niveau - 1)];
    activite = ligne.activite;
    Timer2->setInterval(ligne.intervalle);
    if (ligne.compteurVisible)
        LBouts->setVisible(true);
    exerciceMin = ligne.exerciceMin;
    exerciceMax = ligne.exerciceMax;
    reinitialiser();
}

void TForm1::jouer()
{
    Timer2->setEnabled(false);
    leniveau();
    commence->setVisible(true);
    Entree->setVisible(false);
    BitBtn1->setEnabled(false);
    dejaSauve = 0;
}

void TForm1::commenceClick(Component *)
{
    commence->setVisible(false);
    dejaSauve = 0;
    leniveau();
    BitBtn5->setEnabled(true);
    BitBtn6->setEnabled(true);
    Timer2->setEnabled(true);
    Timer3->setEnabled(false);
    proposer();
}

void TForm1::MenuItem5Click(Component *)
{
    if (Entree->visible() || joueur == "null")
        return;
    if (niveau > 1) {
        detruireTout();
        effacerSelec();
        BitBtn5->setEnabled(false);
        sauveResultat();
        niveau = niveau - 1;
        jouer();
    }
    Fini->setVisible(false);
}

void TForm1::MenuItem7Click(Component *)
{
    if (Entree->visible() || joueur == "null")
        return;
    if (niveau < 10) {
        detruireTout();
        effacerSelec();
        BitBtn5->setEnabled(false);
        sauveResultat();
        niveau = niveau + 1;
        jouer();
    }
    Fini->setVisible(false);
}

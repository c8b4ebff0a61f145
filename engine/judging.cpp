// Judging the board against the exercise: "Vérifier", the judges of both activities, and
// the short pause after a right answer before the next exercise.

#include "shell/form1.h"
#include "toolkit/dialogs.h"
#include "toolkit/errors.h"

#include <charconv>
#include <string>

namespace {

constexpr toolkit::Colour lavandePale = 0xFFDDFD; // the instruction line once an answer is judged
constexpr toolkit::Colour vertPale = 0xCFFFD0; // the first piece after a right answer
constexpr int ralentissement = 250; // ms added to each clock step per wrong answer
constexpr int topPause = 100; // ms per tick of the pause
constexpr int ticksPause = 5;

toolkit::Shape *piece(const TForm1 &f, int numero)
{
    return f.find<toolkit::Shape>("FShape" + std::to_string(numero));
}

bool surLePlateau(const toolkit::Shape *p)
{
    return p && p->visible();
}

// A caption of the fraction display as a whole number.
int entierAffiche(const toolkit::Label &label)
{
    const std::string &texte = label.caption();
    int valeur = 0;
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    if (erreur != std::errc() || fin != texte.data() + texte.size())
        throw toolkit::Error("« " + texte + " » n'est pas un nombre entier valide.");
    return valeur;
}

} // namespace

void TForm1::BitBtn5Click(Component *)
{
    if (nbShapes != 0)
        verifier();
    else
        toolkit::showMessage("Tu n'as rien fait !");
}

void TForm1::verifier()
{
    if (verifEnCours != 0)
        return;
    verifEnCours = 1;
    Label1->setColour(lavandePale);
    const bool juste = BilanAc1() || BilanAc2();
    const int partie = partiesTerminees;
    if (juste) {
        score = score + 1;
        lescore(score);
        toolkit::showMessage("C'est bien !");
        // The game may have ended under the box: its board is gone and nothing follows.
        if (partiesTerminees != partie)
            return;
        if (toolkit::Shape *premiere = piece(*this, 1))
            premiere->setColour(vertPale);
        tempsPause = 0;
        Timer3->setInterval(topPause);
        Timer3->setEnabled(true);
    } else {
        toolkit::showMessage("Non !\r" + messageErreur);
        if (partiesTerminees != partie)
            return;
        Timer2->setInterval(Timer2->interval() + ralentissement);
        verifEnCours = 0;
    }
}

bool TForm1::BilanAc1()
{
    if (activite != 1)
        return false;
    nbSelection = 0;
    for (int i = 1; i <= nbShapes; ++i)
        if (surLePlateau(piece(*this, i)))
            ++nbSelection;
    // Counts the changes of denominator from one piece on the board to the next.
    nbTailles = 0;
    std::string taille;
    for (int i = 1; i <= nbShapes; ++i) {
        const toolkit::Shape *p = piece(*this, i);
        if (surLePlateau(p) && p->hint() != taille) {
            taille = p->hint();
            ++nbTailles;
        }
    }
    messageErreur.clear();
    const bool juste = nbTailles < 2 && nbSelection == nbMorceauxCible && nbUnites == 1;
    if (nbSelection != nbMorceauxCible)
        messageErreur = "Pas le bon nombre de morceaux !";
    if (nbTailles > 1)
        messageErreur += "\rPas tous identiques !";
    if (nbUnites != 1)
        messageErreur += "\rIl ne faut prendre qu'une unité.";
    return juste;
}

bool TForm1::BilanAc2()
{
    if (activite != 2)
        return false;
    messageErreur.clear();
    const int a = entierAffiche(*Ldivid);
    const int b = entierAffiche(*Ldiviz);
    // Any fraction of the target's value is right; products in 64 bits cannot overflow.
    const bool juste = static_cast<long long>(a) * denominateurCible == static_cast<long long>(numerateurCible) * b;
    if (b != denominateurCible)
        messageErreur = "Pas les bons morceaux !";
    if (a != numerateurCible)
        messageErreur = "Pas le bon nombre de morceaux !";
    return juste;
}

void TForm1::Timer3Timer(Component *)
{
    tempsPause = tempsPause + 1;
    if (tempsPause == ticksPause) {
        Timer3->setEnabled(false);
        proposer();
    }
}

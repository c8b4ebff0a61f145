// Drawing exercises: a row of the exercise table within the level's range, avoiding the
// latest rows drawn, and in activity 2 a numerator; the instruction line says what to do.

#include "exercisetable.h"
#include "random.h"
#include "shell/form1.h"

#include <algorithm>
#include <string>

namespace {

constexpr toolkit::Colour jaunePale = 0xD9FFFF; // the instruction line while an exercise waits

// Draws the exercise number into numExercice and records it in the ring of recent ones.
void tirerExercice(TForm1 &f)
{
    f.Timer1->catchUp(); // the ticks elapsed since the last draw
    f.numExercice = 0;
    // The offset compteurTops is fixed during the loop, and Random(exerciceMax + 2) folded
    // into exerciceMax + 1 values gives the value compteurTops mod (exerciceMax + 1) twice
    // the weight of the others.
    while (f.dejaFait(f.numExercice, 10) || f.numExercice < f.exerciceMin)
        f.numExercice = (Random(f.exerciceMax + 2) + f.compteurTops) % (f.exerciceMax + 1);
    f.dejaFaits[std::size_t(f.rangFaits)] = f.numExercice;
    // With exerciceMax 5 the cursor cycles over slots 1, 2, 0 (three exercises excluded);
    // from 20 up it cycles over all eleven slots.
    f.rangFaits = ((f.rangFaits + 1) % (f.exerciceMax - 2)) % 11;
}

int denominateurDe(int numero)
{
    return tableFractions[std::size_t(numero)].denominateur;
}

} // namespace

void TForm1::proposer()
{
    if (activite == 1)
        proposerAc1();
    if (activite == 2)
        proposerAc2();
    Label1->setColour(jaunePale);
}

void TForm1::proposerAc1()
{
    tirerExercice(*this);
    nbMorceauxCible = denominateurDe(numExercice);
    Label1->setCaption(" Coupe une bande unité en " + std::to_string(nbMorceauxCible) + " morceaux identiques.");
    verifEnCours = 0;
}

void TForm1::proposerAc2()
{
    tirerExercice(*this);
    denominateurCible = denominateurDe(numExercice);
    const int d = denominateurCible;
    if (d > 3) {
        // The value left by the previous exercise is numerateurDernier (or 0 at the first
        // one), so at least one draw is made; it never repeats either of the last two.
        while (tirageNumerateur < 1 || tirageNumerateur == numerateurDernier
               || tirageNumerateur == numerateurAvantDernier)
            tirageNumerateur = (Random(d + 1) + compteurTops) % d;
    } else {
        // Halves and thirds come from the tick count alone: 1 / 2, and 1 / 3 or 2 / 3.
        tirageNumerateur = compteurTops % d;
    }
    if (tirageNumerateur == 0)
        tirageNumerateur = 1;
    numerateurAvantDernier = numerateurDernier;
    numerateurDernier = tirageNumerateur;
    numerateurCible = tirageNumerateur;
    Label1->setCaption(" Représente " + std::to_string(numerateurCible) + " / " + std::to_string(denominateurCible)
                       + " de la bande unité.");
    verifEnCours = 0;
}

bool TForm1::dejaFait(int numero, int dernierRang)
{
    const auto fin = dejaFaits.begin() + dernierRang + 1;
    return std::find(dejaFaits.begin(), fin, numero) != fin;
}

void TForm1::Timer1Timer(Component *)
{
    ++compteurTops;
}

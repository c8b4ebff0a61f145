#pragma once

#include "toolkit/colour.h"

#include <array>
#include <string>

// The exercise engine's variables, with their values at start-up. They live as long as the
// main window: one per run of the program.
struct EtatMoteur
{
    int niveau = 1;
    int activite = 1; // 1: cut a unit strip into N identical pieces; 2: represent n / d of it
    int exerciceMin = 0;
    int exerciceMax = 0;
    int progression = 0; // clock steps of the current game, 0 to 100
    int score = 0;
    int compteurTops = 0; // ticks of Timer1 since start-up, never reset
    int tempsPause = 0;
    int verifEnCours = 0; // 1 while an answer is judged or the pause after a right one runs
    std::array<int, 11> dejaFaits{}; // ring of the latest exercise numbers drawn
    int rangFaits = 0;
    int numExercice = 0;
    int nbMorceauxCible = 0;
    int numerateurCible = 0;
    int denominateurCible = 0;
    int tirageNumerateur = 0;
    int numerateurDernier = 0;
    int numerateurAvantDernier = 0;
    std::string messageErreur;
    // Games ended by the clock since start-up. The clock ticks on under a message box, so a
    // game can end while "C'est bien !" or "Non !" is open; the judging compares this count
    // before and after its box and then leaves the ended game alone.
    int partiesTerminees = 0;
    const toolkit::Colour couleurJauge = 0xAA10AA;
};

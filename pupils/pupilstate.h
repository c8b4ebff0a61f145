#pragma once

#include <string>

// The current pupil.
struct EtatEleve
{
    std::string joueur; // "null" once the window is created: no pupil chosen
    std::string ligneLue;
    std::string dossierEleves = "Eleves/ORVEL/"; // relative to the working directory
    int dejaSauve = 0; // 1 once this game has been through enregistrer
    // How many items at the head of ListBox1 are lines of the loaded pupil file; a listing of
    // the directory may append folder entries after them, which are no part of the file.
    int nbLignesEleve = 0;
};

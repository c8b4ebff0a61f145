// The pupil file: loading a pupil chosen on the welcome panel, rewriting the file when a game
// is recorded, "Jouer", and the creation and closing of the main window.

#include "engine/random.h"
#include "pupilformat.h"
#include "pupilpath.h"
#include "shell/form1.h"
#include "toolkit/errors.h"
#include "toolkit/savefile.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

namespace {

// The whole file, byte for byte.
std::string contenuDuFichier(const std::string &chemin, const std::string &nom)
{
    std::ifstream fichier(chemin, std::ios::binary);
    if (!fichier) {
        const std::string cause = std::generic_category().message(errno);
        throw toolkit::Error("Le fichier de l'élève « " + nom + " » ne peut pas être ouvert (" + cause + ").");
    }
    std::string contenu{std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>()};
    if (fichier.bad())
        throw toolkit::Error("Le fichier de l'élève « " + nom + " » n'a pas pu être lu jusqu'au bout.");
    return contenu;
}

} // namespace

void TForm1::chargeinfos()
{
    // Points whose recording failed belong to the pupil who won them: they are recorded for
    // that pupil before another one is loaded, never into the next pupil's file.
    if (score != 0 && dejaSauve == 0 && ComboBox1->text() != joueur)
        sauveResultat();
    ListBox1->clear();
    nbLignesEleve = 0;
    joueur = ComboBox1->text();
    if (!aUnFichier(dossierEleves, joueur)) {
        Entree->setCaption("");
        return;
    }
    const std::vector<std::string> lignes = lignesDuFichier(contenuDuFichier(dossierEleves + joueur, joueur));
    ligneLue = lignes.size() > 1 ? lignes[1] : std::string();
    const std::optional<int> niveauLu = lignes.size() > 1 ? niveauDeLaLigne(lignes[1]) : std::nullopt;
    if (!niveauLu)
        throw toolkit::Error("Le fichier de l'élève « " + joueur
                             + " » est abîmé : sa deuxième ligne devrait donner le niveau, un nombre entier.");
    niveau = *niveauLu;
    for (const std::string &ligne : lignes) {
        ligneLue = ligne;
        ListBox1->add(ligne);
    }
    nbLignesEleve = ListBox1->count();
    BitBtn1->setEnabled(true);
    setCaption(" Identifier une quantité en constellation. Tu es " + joueur + " et tu joues au niveau "
               + std::to_string(niveau) + ".");
}

void TForm1::enregistrer(const std::string &nom, const std::string &ligne)
{
    if (score != 0 && joueur != "null" && dejaSauve != 1 && nomDeFichierPossible(dossierEleves, nom)) {
        std::vector<std::string> lignes{"Ton niveau :", std::to_string(niveau)};
        // Only the lines read from the pupil's file: folder entries listed after them stay out.
        for (int i = 2; i < nbLignesEleve; ++i)
            lignes.push_back(ListBox1->get(i));
        lignes.push_back(ligne);
        if (const auto cause = toolkit::replaceFile(dossierEleves + nom, texteDuFichier(lignes)))
            throw toolkit::Error("La partie de « " + nom + " » n'a pas pu être enregistrée : " + *cause
                                 + ". Son fichier est resté comme avant.");
        // The game is in the file from here on, even if reading it back fails.
        dejaSauve = 1;
        chargeinfos();
    }
    dejaSauve = 1;
}

void TForm1::ComboBox1Change(Component *)
{
    chargeinfos();
}

void TForm1::BitBtn1Click(Component *)
{
    commence->setVisible(true);
    BitBtn5->setVisible(true);
    BitBtn6->setEnabled(false);
    Label1->setCaption("Consigne.");
    if (aUnFichier(dossierEleves, joueur))
        jouer();
    effacerSelec();
}

void TForm1::FormCreate(Component *)
{
    Toutdebut();
    Randomize();
    joueur = "null";
    Label3->setCaption("Nombre de niveaux disponibles : 8 \rPassage au niveau suivant : 10 points minimum.");
}

void TForm1::FormClose(Component *)
{
    sauveResultat();
}

// The pupils' directory: its listing into the welcome panel and the registration of a pupil.

#include "pupilformat.h"
#include "pupilpath.h"
#include "shell/form1.h"
#include "toolkit/errors.h"
#include "toolkit/savefile.h"

#include <filesystem>
#include <system_error>

void TForm1::Toutdebut()
{
    namespace fs = std::filesystem;
    std::error_code erreur;
    fs::create_directories(dossierEleves, erreur); // a failure shows as an empty list
    ComboBox1->clear();
    ComboBox1->setText("Qui joue ?");
    fs::directory_iterator entree(dossierEleves, erreur);
    if (erreur)
        return;
    // The directory's own entries come first, as folders.
    ListBox1->add(".");
    ListBox1->add("..");
    for (; entree != fs::directory_iterator(); entree.increment(erreur)) {
        std::error_code ignoree;
        const std::string nom = entree->path().filename().string();
        if (entree->is_directory(ignoree))
            ListBox1->add(nom);
        else
            ComboBox1->add(nom);
    }
}

void TForm1::Button5Click(Component *)
{
    const std::string nom = Edit2->text();
    if (nom.empty() || nom == " " || nom == "Inscrire nouveau joueur ici." || !nomConfine(nom)
        || aUnFichier(dossierEleves, nom)) {
        Entree->setCaption("");
        return;
    }
    if (cheminTropLong(dossierEleves, nom))
        throw toolkit::Error("Le nom « " + nom + " » est trop long pour un nom d'élève. "
                             "Choisis un nom plus court.");
    inscrit(nom, "1", dossierEleves);
    Toutdebut();
}

void TForm1::inscrit(const std::string &nom, const std::string &niveauDepart, const std::string &dossier)
{
    const std::string contenu = texteDuFichier({"Ton niveau :", niveauDepart, "Tes résultats :"});
    if (const auto cause = toolkit::replaceFile(dossier + nom, contenu))
        throw toolkit::Error("L'élève « " + nom + " » n'a pas pu être inscrit : " + *cause + ".");
}

void TForm1::Edit2DblClick(Component *)
{
    Edit2->setText("");
    Edit2->setFocus();
}

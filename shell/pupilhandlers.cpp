// The welcome panel's pupils: the directory listing, registration, loading a pupil, "Jouer",
// recording a game, and the creation and closing of the window.

#include "form1.h"
#include "savefilewriter.h"
#include "pupils/directory.h"
#include "pupils/progression.h"
#include "pupils/pupilfile.h"
#include "pupils/pupilpath.h"
#include "toolkit/errors.h"
#include "toolkit/locale.h"

#include <string>

namespace {

const std::string invitation = "Inscrire nouveau joueur ici."; // the name field's first text

} // namespace

void TForm1::Toutdebut()
{
    const pupils::Listing liste = pupils::listDirectory(pupil.folder);
    ComboBox1->clear();
    ComboBox1->setText("Qui joue ?");
    if (!liste.readable)
        return;
    // The directory's own entries come first, as folders.
    ListBox1->add(".");
    ListBox1->add("..");
    for (const std::string &dossier : liste.folders)
        ListBox1->add(dossier);
    for (const std::string &nom : liste.pupils)
        ComboBox1->add(nom);
}

void TForm1::Button5Click(Component *)
{
    const std::string nom = Edit2->text();
    switch (pupils::registration(pupil.folder, nom, invitation)) {
    case pupils::Registration::Ignored:
        Entree->setCaption("");
        return;
    case pupils::Registration::TooLong:
        throw toolkit::Error("Le nom « " + nom + " » est trop long pour un nom d'élève. Choisis un nom plus court.");
    case pupils::Registration::Accepted:
        break;
    }
    SaveFileWriter writer;
    pupils::registerPupil(writer, pupil.folder, nom);
    Toutdebut();
}

void TForm1::Edit2DblClick(Component *)
{
    Edit2->setText("");
    Edit2->setFocus();
}

void TForm1::chargeinfos()
{
    // Points whose recording failed belong to the pupil who won them: they are recorded for
    // that pupil before another one is loaded, never into the next pupil's file.
    if (game.score != 0 && !pupil.recorded && ComboBox1->text() != pupil.name)
        sauveResultat();
    ListBox1->clear();
    pupil.lines.clear();
    pupil.name = ComboBox1->text();
    if (!aUnFichier(pupil.folder, pupil.name)) {
        Entree->setCaption("");
        return;
    }
    pupils::PupilFile fichier = pupils::readPupilFile(pupil.path(), pupil.name);
    game.level = fichier.level;
    for (const std::string &ligne : fichier.lines)
        ListBox1->add(ligne);
    pupil.lines = std::move(fichier.lines);
    BitBtn1->setEnabled(true);
    setCaption(" Identifier une quantité en constellation. Tu es " + pupil.name + " et tu joues au niveau "
               + std::to_string(game.level) + ".");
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
    if (aUnFichier(pupil.folder, pupil.name))
        jouer();
    effacerSelec();
}

void TForm1::FormCreate(Component *)
{
    Toutdebut();
    pupil.name = "null";
    Label3->setCaption("Nombre de niveaux disponibles : 8 \rPassage au niveau suivant : 10 points minimum.");
}

void TForm1::FormClose(Component *)
{
    sauveResultat();
}

// A game with points is recorded once: when the file cannot be written the level stays and the
// points wait for the next caller; once written they are spent, even if reading it back fails.
void TForm1::sauveResultat()
{
    if (game.score == 0)
        return;
    const pupils::GameResult resultat =
        pupils::gameResult(game.level, game.activity, game.score, toolkit::currentShortDate());
    SaveFileWriter writer;
    const bool ecrit = pupils::recordGame(pupil, writer, resultat);
    game.level = resultat.levelAfter;
    game.score = 0;
    if (ecrit)
        chargeinfos(); // the welcome panel shows the file as stored
    Label4->setCaption(pupils::endOfGameMessage(resultat));
    Label4->setLeft((Fini->width() - Label4->width()) / 2);
}

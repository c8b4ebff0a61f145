// The welcome panel's pupils: the directory listing, registration, loading a pupil, "Jouer",
// recording games, and the creation and closing of the window.

#include "folderlock.h"
#include "form1.h"
#include "pupils/interrupted.h"
#include "pupils/progression.h"
#include "pupils/pupilerror.h"
#include "pupils/pupilfile.h"
#include "pupils/pupilpath.h"
#include "pupils/shownname.h"
#include "savefilewriter.h"
#include "toolkit/dialogs.h"
#include "toolkit/errors.h"
#include "toolkit/locale.h"

#include <string>

namespace {

const std::string invitation = "Inscrire nouveau joueur ici."; // the name field's first text

} // namespace

void TForm1::Toutdebut()
{
    FolderLock verrou;
    pupils::resolveInterruptedSaves(pupil.folder, verrou);
    eleves_ = pupils::listDirectory(pupil.folder);
    ComboBox1->clear();
    ComboBox1->setText("Qui joue ?");
    if (!eleves_.readable)
        return;
    // The directory's own entries come first, as folders.
    ListBox1->add(".");
    ListBox1->add("..");
    for (const std::string &dossier : eleves_.folders)
        ListBox1->add(dossier);
    for (const pupils::ListedPupil &eleve : eleves_.pupils)
        ComboBox1->add(eleve.shown);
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
    FolderLock verrou;
    pupils::registerPupil(writer, verrou, pupil.folder, nom);
    Toutdebut();
}

void TForm1::Edit2DblClick(Component *)
{
    Edit2->setText("");
    Edit2->setFocus();
}

// The combo box shows names as text; the pupil is the file whose name shows so, byte for byte.
void TForm1::chargeinfos()
{
    const std::string nom = eleves_.fileName(ComboBox1->text());
    // Games waiting go to the files of the pupils who won them before another pupil is loaded.
    if (aUnFichier(pupil.folder, nom))
        sauveResultat();
    ListBox1->clear();
    pupil.lines.clear();
    pupil.name = nom;
    if (!aUnFichier(pupil.folder, pupil.name)) {
        Entree->setCaption("");
        return;
    }
    FolderLock verrou;
    pupils::PupilFile fichier = pupils::loadPupil(pupil.folder, pupil.name, verrou);
    game.level = fichier.level;
    pupil.lines = std::move(fichier.lines);
    afficherEleve();
}

void TForm1::afficherEleve()
{
    ListBox1->clear();
    for (const std::string &ligne : pupil.lines)
        ListBox1->add(ligne);
    BitBtn1->setEnabled(true);
    setCaption(" Identifier une quantité en constellation. Tu es " + pupils::shownName(pupil.name)
               + " et tu joues au niveau " + std::to_string(game.level) + ".");
}

void TForm1::ComboBox1Change(Component *) { chargeinfos(); }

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

void TForm1::FormClose(Component *) { sauveResultat(true); }

// The points of the game under way become a game waiting for its pupil, raising the level once;
// then every game waiting is recorded, each in its own pupil's file. The end of a game, leaving
// it by a menu entry, "Jouer", "Continuer", "Autre joueur", choosing another pupil, "Quitter",
// closing the window and a stop request all come here first. A save that fails keeps the games
// waiting for the next of these and says why. Before the program ends (avantDeQuitter), the
// user chooses between trying again and quitting without the games; a retry that fails again
// throws, which keeps the program running.
bool TForm1::sauveResultat(bool avantDeQuitter)
{
    if (game.score != 0) {
        const pupils::GameResult resultat
            = pupils::gameResult(game.level, game.activity, game.score, toolkit::currentShortDate());
        pupils::keepForRecording(pupil, resultat);
        game.level = resultat.levelAfter;
        game.score = 0;
        Label4->setCaption(pupils::endOfGameMessage(resultat));
        Label4->setLeft((Fini->width() - Label4->width()) / 2);
    }
    SaveFileWriter writer;
    FolderLock verrou;
    try {
        if (pupils::recordWaiting(pupil, writer, verrou))
            afficherEleve(); // the welcome panel shows the file as stored
        return true;
    } catch (const pupils::PupilError &echec) {
        if (!avantDeQuitter) {
            toolkit::showMessage(echec.what());
            return false;
        }
        const std::string question = std::string(echec.what())
            + "\r\rSi tu quittes maintenant, ces points seront perdus : " + pupils::waitingGames(pupil) + ".";
        if (!toolkit::askToRetry(question)) {
            pupil.waiting.clear(); // given up by the user's own choice
            return true;
        }
    }
    if (pupils::recordWaiting(pupil, writer, verrou))
        afficherEleve();
    return true;
}

#pragma once

#include "board/boardstate.h"
#include "engine/gamestate.h"
#include "pupils/pupilstate.h"
#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/form.h"
#include "toolkit/label.h"
#include "toolkit/lists.h"
#include "toolkit/menu.h"
#include "toolkit/panel.h"
#include "toolkit/shape.h"
#include "toolkit/timer.h"

#include <string>

using toolkit::Component;

// The main window. It holds every control of the game and every operation of the game;
// the operations are defined in the folder of the subsystem they belong to.
class TForm1 : public toolkit::Form, public EtatMoteur, public EtatPlateau, public EtatEleve
{
public:
    // Builds the window from its layout, then runs FormCreate, which lists the pupils of
    // classFolder (a path ending with '/').
    explicit TForm1(std::string classFolder = "Eleves/ORVEL/");
    ~TForm1() override;

    // Controls of the layout, bound by name.
    toolkit::Shape *ShSelec = nullptr;
    toolkit::Label *Label1 = nullptr;
    toolkit::Label *Ldivid = nullptr;
    toolkit::Label *Lbarre = nullptr;
    toolkit::Label *Ldiviz = nullptr;
    toolkit::Label *Lunite = nullptr;
    toolkit::Label *LSelec = nullptr;
    toolkit::Shape *Shape1 = nullptr;
    toolkit::Label *LBouts = nullptr;
    toolkit::Button *BitBtn6 = nullptr;
    toolkit::Button *commence = nullptr;
    toolkit::Memo *LiBilan = nullptr;
    toolkit::Edit *Eunite = nullptr;
    toolkit::Button *BitEffacer = nullptr;
    toolkit::Button *BitAucun = nullptr;
    toolkit::Button *BitTout = nullptr;
    toolkit::Panel *Panel2 = nullptr;
    toolkit::Panel *Panel1 = nullptr;
    toolkit::Button *BitBtn7 = nullptr;
    toolkit::Button *BitBtn8 = nullptr;
    toolkit::Button *BitBtn9 = nullptr;
    toolkit::Button *BitBtn10 = nullptr;
    toolkit::Button *BitBtn11 = nullptr;
    toolkit::Panel *Fini = nullptr;
    toolkit::Panel *Entree = nullptr;
    toolkit::Button *BitBtn5 = nullptr;
    toolkit::Label *gauge = nullptr;
    toolkit::Label *Label4 = nullptr;
    toolkit::Button *BitBtn2 = nullptr;
    toolkit::Button *BitBtn3 = nullptr;
    toolkit::Button *BitBtn4 = nullptr;
    toolkit::Shape *Shape2 = nullptr;
    toolkit::Image *Image2 = nullptr;
    toolkit::Label *Label3 = nullptr;
    toolkit::ComboBox *ComboBox1 = nullptr;
    toolkit::Button *BitBtn1 = nullptr;
    toolkit::Edit *Edit2 = nullptr;
    toolkit::Button *Button5 = nullptr;
    toolkit::ListBox *ListBox1 = nullptr;
    toolkit::Button *BitBtn12 = nullptr;
    toolkit::Label *Label2 = nullptr;
    toolkit::MenuItem *MenuItem1 = nullptr;
    toolkit::MenuItem *MenuItem2 = nullptr;
    toolkit::MenuItem *MenuItem3 = nullptr;
    toolkit::MenuItem *MenuItem4 = nullptr;
    toolkit::MenuItem *MenuItem5 = nullptr;
    toolkit::MenuItem *MenuItem6 = nullptr;
    toolkit::MenuItem *MenuItem7 = nullptr;
    toolkit::MenuItem *MenuItem8 = nullptr;
    toolkit::MenuItem *MenuItem9 = nullptr;
    toolkit::MenuItem *MenuItem10 = nullptr;
    toolkit::Timer *Timer1 = nullptr;
    toolkit::Timer *Timer2 = nullptr;
    toolkit::Timer *Timer3 = nullptr;

    // The board panel and the piece last created (strip board).
    toolkit::Panel *Dpanel = nullptr;
    toolkit::Shape *Dshape = nullptr;

    // Game state and level table (engine/levels.cpp).
    void reinitialiser();
    void leniveau();
    void jouer();
    void commenceClick(Component *Sender);
    void MenuItem5Click(Component *Sender);
    void MenuItem7Click(Component *Sender);

    // Exercise drawing (engine/exercises.cpp).
    void proposer();
    void proposerAc1();
    void proposerAc2();
    bool dejaFait(int numero, int dernierRang);
    void Timer1Timer(Component *Sender);

    // Answer judging (engine/judging.cpp).
    void BitBtn5Click(Component *Sender);
    void verifier();
    bool BilanAc1();
    bool BilanAc2();
    void Timer3Timer(Component *Sender);

    // Game clock, gauge and score (engine/clock.cpp).
    void Timer2Timer(Component *Sender);
    void gaugeProgress(int p);
    void lescore(int v);

    // Board and strips (board/strips.cpp).
    void LeNouveau(int n);
    void detruireTout();
    void creerPanel();
    void creerShapes(int n);
    void BitBtn6Click(Component *Sender);
    void EuniteExit(Component *Sender);
    void EuniteKeyPress(Component *Sender, char32_t &Key);

    // Cutting (board/cutting.cpp).
    void decouperShapes(int k);
    void fractionnerShape(toolkit::Shape *piece, int k);
    void BitBtn7Click(Component *Sender);
    void BitBtn8Click(Component *Sender);
    void BitBtn9Click(Component *Sender);
    void BitBtn10Click(Component *Sender);
    void BitBtn11Click(Component *Sender);

    // Selection (board/selection.cpp).
    void FShapeMouseDown(toolkit::Shape *Sender, toolkit::MouseButton Button, int X, int Y);
    void BitToutClick(Component *Sender);
    void BitAucunClick(Component *Sender);
    void BitEffacerClick(Component *Sender);
    void effacerSelec();
    void afficherSelec();

    // Board report and fraction arithmetic (board/report.cpp).
    void Bilan();
    int ppcm(int a, int b);
    int pgcd(int a, int b);
    void affichageFractionnaire(const std::string &numerateur, const std::string &denominateur);

    // Pupils' directory and registration (pupils/directory.cpp).
    void Toutdebut();
    void Button5Click(Component *Sender);
    void inscrit(const std::string &nom, const std::string &niveauDepart, const std::string &dossier);
    void Edit2DblClick(Component *Sender);

    // Pupil file (pupils/pupilfile.cpp).
    void chargeinfos();
    void enregistrer(const std::string &nom, const std::string &ligne);
    void ComboBox1Change(Component *Sender);
    void BitBtn1Click(Component *Sender);
    void FormCreate(Component *Sender);
    void FormClose(Component *Sender);

    // Game results and level progression (pupils/results.cpp).
    void sauveResultat();

    // Screens and menus (shell/screens.cpp).
    void BitBtn2Click(Component *Sender);
    void BitBtn3Click(Component *Sender);
    void BitBtn4Click(Component *Sender);
    void BitBtn12Click(Component *Sender);
    void MenuItem6Click(Component *Sender);
    void MenuItem4Click(Component *Sender);
    void MenuItem2Click(Component *Sender);
    void MenuItem1Click(Component *Sender);
    void MenuItem9Click(Component *Sender);
    void MenuItem10Click(Component *Sender);
    // What a screen reader says of a board piece: its share of the unit strip and its mark,
    // "1/5, sélectionné"; empty for a shape that is not a piece.
    std::string nomAccessible(const toolkit::Shape &piece) const;

private:
    void bindControls();
};

// The main window, set before its creation handler runs.
extern TForm1 *Form1;

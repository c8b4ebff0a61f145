#pragma once

#include "board/board.h"
#include "engine/game.h"
#include "engine/random.h"
#include "pupils/directory.h"
#include "pupils/session.h"
#include "toolkit/button.h"
#include "toolkit/combobox.h"
#include "toolkit/edit.h"
#include "toolkit/form.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/listbox.h"
#include "toolkit/memo.h"
#include "toolkit/menu.h"
#include "toolkit/panel.h"
#include "toolkit/shape.h"
#include "toolkit/timer.h"

#include <string>
#include <vector>

using toolkit::Component;

// The main window: its controls and the handlers of their events. The game itself lives in
// the core objects it owns (the board, the game, the pupil); each handler reads its controls,
// calls the core and shows what comes back.
class TForm1 : public toolkit::Form
{
public:
    // Builds the window from its layout, then runs FormCreate; pupilsFolder ends with '/'.
    explicit TForm1(std::string pupilsFolder = "Eleves/ORVEL/");
    ~TForm1() override;

    // Controls of the layout, bound by name (shell/controls.cpp).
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

    // The board panel, while a board exists.
    toolkit::Panel *Dpanel = nullptr;

    // The game, as the core holds it.
    board::Board board;
    engine::Game game;
    engine::Random random;
    pupils::Session pupil;
    int compteurTops = 0; // ticks of Timer1 since start-up, never reset

    // The board's shapes, piece n at index n - 1; each shape's tag is its piece's number.
    const std::vector<toolkit::Shape *> &pieceShapes() const { return shapes_; }

    // Levels and the start of a game (shell/gamehandlers.cpp).
    void reinitialiser();
    void leniveau();
    void jouer();
    void commenceClick(Component *Sender);
    void MenuItem5Click(Component *Sender);
    void MenuItem7Click(Component *Sender);

    // Exercises, judging, the clock and the gauge (shell/gamehandlers.cpp).
    void proposer();
    void Timer1Timer(Component *Sender);
    void BitBtn5Click(Component *Sender);
    void verifier();
    void Timer3Timer(Component *Sender);
    void Timer2Timer(Component *Sender);
    void gaugeProgress(int p);
    void lescore(int v);

    // The strip board (shell/boardhandlers.cpp).
    void LeNouveau(int n);
    void detruireTout();
    void BitBtn6Click(Component *Sender);
    void EuniteExit(Component *Sender);
    void EuniteKeyPress(Component *Sender, char32_t &Key);
    void decouperShapes(int k);
    void BitBtn7Click(Component *Sender);
    void BitBtn8Click(Component *Sender);
    void BitBtn9Click(Component *Sender);
    void BitBtn10Click(Component *Sender);
    void BitBtn11Click(Component *Sender);
    void FShapeMouseDown(toolkit::Shape *Sender, toolkit::MouseButton Button, int X, int Y);
    void BitToutClick(Component *Sender);
    void BitAucunClick(Component *Sender);
    void BitEffacerClick(Component *Sender);
    void effacerSelec();
    void afficherSelec();
    void Bilan();
    void affichageFractionnaire(const std::string &numerateur, const std::string &denominateur);

    // Pupils, their files and results (shell/pupilhandlers.cpp).
    void Toutdebut();
    void Button5Click(Component *Sender);
    void Edit2DblClick(Component *Sender);
    void chargeinfos();
    void ComboBox1Change(Component *Sender);
    void BitBtn1Click(Component *Sender);
    void FormCreate(Component *Sender);
    void FormClose(Component *Sender);
    bool sauveResultat(bool avantDeQuitter = false);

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
    void changerDeNiveau(int ecart);
    // Shows the pupil's file as last read or written, and the pupil's name and level.
    void afficherEleve();
    // Brings the board's shapes in line with the board: the panel, a shape per piece, and each
    // shape's place, colours and visibility.
    void showBoard();
    void showPiece(std::size_t index);
    void bindControls();

    std::vector<toolkit::Shape *> shapes_;
    std::vector<board::Piece> shown_; // the pieces as their shapes show them
    pupils::Listing eleves_; // the pupils listed, by the names the combo box shows
};

// The main window, set before its creation handler runs.
extern TForm1 *Form1;

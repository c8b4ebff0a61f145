#pragma once

#include "boardpieces.h"
#include "face.h"
#include "engine/gameplay.h"
#include "numberlinelook.h"
#include "toolkit/announcer.h"
#include "toolkit/boardsurface.h"
#include "toolkit/button.h"
#include "toolkit/combobox.h"
#include "toolkit/edit.h"
#include "toolkit/form.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/listbox.h"
#include "toolkit/memo.h"
#include "toolkit/menu.h"
#include "toolkit/numberlinesurface.h"
#include "toolkit/panel.h"
#include "toolkit/shape.h"
#include "toolkit/speaker.h"
#include "toolkit/timer.h"
#include "undobuttons.h"
#include "windowsurroundings.h"

#include <memory>
#include <random>
#include <string>
#include <vector>

using toolkit::Component;

// The main window: its controls and the handlers of their events. The game itself is one core
// object; each handler gives it the input, then shows what it answers.
class TForm1 : public toolkit::Form
{
public:
    // Builds the window from its layout, then runs FormCreate; pupilsFolder ends with '/'.
    // seed starts the random source of the exercises.
    explicit TForm1(std::string pupilsFolder = "Eleves/ORVEL/", unsigned seed = std::random_device{}());
    ~TForm1() override;

    // The class's time for a game (shown on the welcome panel and in the About box).
    void setTimeAllowance(engine::TimeAllowance allowance);
    // The voice that reads aloud (shell/voicehandlers.cpp): readNews reads the game's news as
    // they appear, not only the instruction on "Écouter"; engine names a text-to-speech plugin,
    // empty for the system's own.
    void setVoice(bool readNews, const std::string &engine = {});
    // The series drawn by the seed alone: the tick count, which mixes the time into the strips'
    // draws, stays at nought, so that one seed draws the same exercises on every run.
    void drawSeedSeries();

private:
    WindowSurroundings surroundings_; // files, dates and numbers as this computer has them

public:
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
    toolkit::Label *LInscrit = nullptr;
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
    toolkit::Button *BitTerminer = nullptr;
    // The activities beside the strips game: help, and the fraction read on the number line.
    toolkit::Button *BitAide = nullptr;
    toolkit::Button *BitMontre = nullptr;
    toolkit::Button *BitAToi = nullptr;
    toolkit::Label *LAide = nullptr;
    toolkit::Label *LFraction = nullptr;
    toolkit::Edit *EFraction = nullptr;
    // Who plays at which level, on the screen itself; the instruction read aloud.
    toolkit::Label *LJoueur = nullptr;
    toolkit::Button *BitEcouter = nullptr;

    // The game itself: every handler gives it the input and shows what it answers.
    engine::GamePlay game;

    // Levels, the start of a game and the game clock (shell/gamehandlers.cpp).
    void commenceClick(Component *Sender);
    void MenuItem5Click(Component *Sender);
    void MenuItem7Click(Component *Sender);
    void Timer1Timer(Component *Sender);
    void BitBtn5Click(Component *Sender);
    void Timer3Timer(Component *Sender);
    void Timer2Timer(Component *Sender);
    void BitTerminerClick(Component *Sender);

    // The strip board (shell/boardhandlers.cpp).
    void BitBtn6Click(Component *Sender);
    void EuniteExit(Component *Sender);
    void EuniteKeyPress(Component *Sender, char32_t &Key);
    void decouperShapes(int k);
    void BitBtn7Click(Component *Sender);
    void BitBtn8Click(Component *Sender);
    void BitBtn9Click(Component *Sender);
    void BitBtn10Click(Component *Sender);
    void BitBtn11Click(Component *Sender);
    // A press on piece number n (from 1), by the mouse or the keyboard.
    void FShapeMouseDown(int n);
    void BitToutClick(Component *Sender);
    void BitAucunClick(Component *Sender);
    void BitEffacerClick(Component *Sender);
    void Bilan();

    // The activities (shell/activityhandlers.cpp).
    // An activity's button or menu entry: activity is its row of the table of activities.
    void chooseActivityClick(std::size_t activity);
    void BitAideClick(Component *Sender);
    void BitMontreClick(Component *Sender);
    void BitAToiClick(Component *Sender);
    void moveMarker(int by);
    void placeMarker(int graduation);

    // Reading aloud (shell/voicehandlers.cpp).
    void BitEcouterClick(Component *Sender);

    // Pupils and the window's creation and closing (shell/pupilhandlers.cpp).
    void Button5Click(Component *Sender);
    void Edit2DblClick(Component *Sender);
    void ComboBox1Change(Component *Sender);
    void BitBtn1Click(Component *Sender);
    void FormCreate(Component *Sender);
    void FormClose(Component *Sender, bool &CanClose);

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

    // The button and the menu entry that choose an activity, by its row (from 1; the strips
    // game is "Jouer").
    toolkit::Button *activityButton(std::size_t activity) const { return activityButtons_[activity - 1]; }
    toolkit::MenuItem *activityMenuItem(std::size_t activity) const { return activityMenuItems_[activity - 1]; }

    // apply, then the end of the program when the game says so.
    void run(const engine::Answer &answer);

private:
    friend class StripsFace;
    friend class NumberLineFace;
    friend class ComparisonFace;
    friend class UndoButtons;

    // Shows the game's answer: the view, then its boxes in order, each reply given back to the
    // game. True when the game says the program ends.
    bool apply(const engine::Answer &answer);
    // The one place that brings the controls, the gauge, the clocks and the board in line with
    // the game's view (shell/render.cpp).
    void render(const engine::PieceRange &pieces = {});
    void renderBoard(const engine::PieceRange &pieces);
    void renderActivity();
    void focusAnswerField();
    Face &face(engine::Look look) const;
    void bindActivityControls();
    std::vector<Component *> screenControls(engine::Screen screen) const;
    void affichageFractionnaire(const std::string &numerateur, const std::string &denominateur);
    void gaugeProgress(int p);
    void lescore(int v);
    void bindControls();

    // What the window last drew of the game's view: lists, gauge and clocks are redrawn or
    // restarted only when the view changed them.
    struct Drawn
    {
        int reportRevision = 0;
        int pupilLinesRevision = 0;
        int pupilNamesRevision = 0;
        int gaugeRevision = 0;
        engine::Screen screen = engine::Screen::Welcome;
        int givenUnits = 0;
        bool answerField = false;
        engine::ClockState tickCounter;
        engine::ClockState gameClock;
        engine::ClockState pauseClock;
    };
    Drawn drawn_;
    BoardPieces pieces_{game.board(), game.view().alikePieces};
    NumberLineLook lineLook_{game.view(), false};
    NumberLineLook rulerLook_{game.view(), true};
    toolkit::Announcer announcer_{*this}; // says the game's news to the screen reader
    std::vector<toolkit::Button *> activityButtons_;
    std::vector<toolkit::MenuItem *> activityMenuItems_;
    // One face per look, at the look's index; made once the controls are bound.
    std::vector<std::unique_ptr<Face>> faces_;
    toolkit::Speaker speaker_{*this}; // reads aloud for young readers, when no screen reader does
    std::unique_ptr<UndoButtons> undoButtons_;

public:
    // The board, drawn from the game's pieces; shown while a board exists.
    toolkit::BoardSurface *Dpanel = nullptr;
    // The number line, and the marks where to cut under the board's strip.
    toolkit::NumberLineSurface *Droite = nullptr;
    toolkit::NumberLineSurface *Regle = nullptr;
};

// The main window, set before its creation handler runs.
extern TForm1 *Form1;

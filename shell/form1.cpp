/*
 * Puts the main window together: it turns the handler table into callables, builds the controls
 * from the layout, then makes by hand the board, the number line and the ruler. The order in the
 * constructor matters, since the control members are null until bindControls has run, and the
 * faces and undo buttons are made from the bound window. runCreate comes last, when the controls,
 * the faces and Form1 are ready for the creation handler.
 */
#include "form1.h"

#include "activitycontrols.h"
#include "comparisonface.h"
#include "controls.h"
#include "core/activities.h"
#include "form1layout.h"
#include "handlers.h"
#include "numberlineface.h"
#include "stripsface.h"

#include <random>

TForm1 *Form1 = nullptr;

TForm1::TForm1(std::string pupilsFolder, unsigned seed)
    : game(std::move(pupilsFolder), surroundings_, seed)
{
    toolkit::Handlers handlers;
    // Keyed by handler name, as the layout's event rows refer to them; each lambda copies the
    // method pointer out of its row.
    for (const HandlerRow &row : form1Handlers()) {
        if (row.notify)
            handlers.notify[row.name] = [this, method = row.notify](Component *sender) { (this->*method)(sender); };
        else if (row.keyPress)
            handlers.keyPress[row.name]
                = [this, method = row.keyPress](Component *sender, char32_t &key) { (this->*method)(sender, key); };
        else
            handlers.closeQuery[row.name] = [this, method = row.closeQuery](Component *sender, bool &canClose) {
                (this->*method)(sender, canClose);
            };
    }
    build(form1Layout(), handlers);
    bindControls();
    Dpanel = createBoardSurface();
    Dpanel->stackUnder(*Fini); // the end and welcome panels cover the board
    Dpanel->setName("FPanel1");
    Dpanel->setVisible(false);
    Dpanel->setColour(board::colours::panel);
    Dpanel->setBounds(30, 75, board::Board::surfaceWidth, board::Board::surfaceHeight);
    Dpanel->setSource(&pieces_);
    // The board counts pieces from 0 and FShapeMouseDown from 1: index 0 is piece 1.
    Dpanel->setOnPress([this](int index) { FShapeMouseDown(index + 1); });
    Droite = createNumberLine();
    Droite->stackUnder(*Fini);
    Droite->setName("Droite");
    Droite->setVisible(false);
    // Under the two lines of help, with its focus ring.
    Droite->setBounds(30, 95, board::Board::surfaceWidth, 340);
    Droite->setAccessibleDescription("Droite graduée : les flèches déplacent le repère");
    Droite->setSource(&lineLook_);
    Droite->setOnMove([this](int by) { moveMarker(by); });
    Droite->setOnPlace([this](int graduation) { placeMarker(graduation); });
    // The ruler lies over the foot of the board, below the strip's marks.
    Regle = createNumberLine();
    Regle->stackUnder(*Fini);
    Regle->setName("Regle");
    Regle->setVisible(false);
    Regle->setBounds(30, 440, board::Board::surfaceWidth, 55);
    Regle->setAccessibleDescription("Où couper");
    Regle->setSource(&rulerLook_);
    LAide->stackUnder(*Fini); // over the board's top edge
    Dpanel->setOnKey([this](char32_t key) {
        if (key != U'r' && key != U'R')
            return false;
        Bilan();
        return true;
    });
    Dpanel->setAccessibleName(pieces_.boardName());
    Dpanel->setAccessibleDescription("Flèches : choisir un morceau. Espace : le sélectionner. R : le bilan.");
    Edit2->setOnReturn([this] { Button5Click(Button5); });
    bindActivityControls();
    // A face is found by its look's index, so these three stay in the order of engine::Look.
    faces_.push_back(std::make_unique<StripsFace>(*this));
    faces_.push_back(std::make_unique<NumberLineFace>(*this));
    faces_.push_back(std::make_unique<ComparisonFace>(*this));
    undoButtons_ = std::make_unique<UndoButtons>(*this);
    // The tick count is only read when an exercise is drawn: it is brought up to date then, so
    // that an idle window never wakes the machine.
    Timer1->setCounting(true);
    surroundings_.setTickCatchUp([this] { Timer1->catchUp(); });
    Form1 = this;
    runCreate();
}

TForm1::~TForm1()
{
    // A window built later may have taken Form1 over; only the window it points to clears it.
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::setTimeAllowance(engine::TimeAllowance allowance)
{
    game.setTimeAllowance(allowance);
    render();
}

void TForm1::bindActivityControls()
{
    // Row 0, the strips game, has its own button, so row n lands at index n - 1, where
    // activityButton and activityMenuItem read it: row 1 at index 0.
    for (std::size_t row = 1; row < core::activities.size(); ++row) {
        const ActivityControlNames names = activityControlNames(row);
        activityButtons_.push_back(find<toolkit::Button>(names.button));
        activityButtons_.back()->setOnClick([this, row] { chooseActivityClick(row); });
        activityMenuItems_.push_back(find<toolkit::MenuItem>(names.menuItem));
        activityMenuItems_.back()->setOnClick([this, row] { chooseActivityClick(row); });
    }
}

// With an empty handler, Timer1 has nothing to run, neither on a tick nor when a draw catches it
// up.
void TForm1::drawSeedSeries() { Timer1->setOnTimer({}); }

void TForm1::bindControls()
{
    // The table alone decides what is bound: a control member without a row there stays null.
    for (const ControlRow &row : form1Controls())
        row.bind(*this, row.name);
}

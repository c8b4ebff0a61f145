// The window's side of the game: what an answer asks (boxes, the end of the program) and the
// one function that shows the game's view on the controls, the gauge, the clocks and the board.

#include "gauge.h"
#include "form1.h"
#include "toolkit/canvas.h"
#include "toolkit/dialogs.h"

#include <algorithm>

namespace {

constexpr toolkit::Colour jaunePale = 0xD9FFFF; // the instruction line while an exercise waits
constexpr toolkit::Colour lavandePale = 0xFFDDFD; // the instruction line once an answer is judged
constexpr toolkit::Colour couleurJauge = 0xAA10AA;
constexpr toolkit::Colour vertCadre = 0x008000;
constexpr toolkit::Colour citron = 0x00FF00; // the bar
constexpr toolkit::Colour rougeBarre = 0x0000FF; // the bar's outline
constexpr toolkit::Colour noir = 0;

const std::string closedHint = "Activité fermée par l'enseignant";

void rectangle(toolkit::Canvas &c, const drawing::Rectangle &r) { c.rectangle(r.left, r.top, r.right, r.bottom); }

// Shows a box and returns its choice, as engine::Box::Kind tells.
bool showBox(const engine::Box &box)
{
    switch (box.kind) {
    case engine::Box::Kind::Message:
        toolkit::showMessage(box.text);
        return true;
    case engine::Box::Kind::Error:
        return toolkit::showErrorBox(box.text);
    case engine::Box::Kind::Retry:
        return toolkit::askToRetry(box.text);
    case engine::Box::Kind::Question:
        return toolkit::askYesNo(box.text);
    }
    return true;
}

// Applies a clock's state when the game changed it since it was last applied.
void applyClock(toolkit::Timer &timer, const engine::ClockState &wished, engine::ClockState &applied)
{
    if (wished == applied)
        return;
    timer.setInterval(wished.interval);
    timer.setEnabled(wished.running);
    applied = wished;
}

} // namespace

bool TForm1::apply(const engine::Answer &answer)
{
    const bool ended = drawn_.screen != engine::Screen::GameOver && game.view().screen == engine::Screen::GameOver;
    render(answer.pieces);
    // A screen reader reads a box as it opens, but only its first line: a one-line box's text
    // is not said twice.
    std::vector<std::string> said;
    for (const std::string &text : answer.spoken)
        if (text.find('\r') != std::string::npos
            || std::none_of(answer.boxes.begin(), answer.boxes.end(),
                            [&text](const engine::Box &box) { return box.text == text; }))
            said.push_back(text);
    // The end panel's focused button, which a screen reader does not read as the panel opens.
    if (ended)
        said.push_back("Bouton « " + BitBtn2->caption() + " »");
    announcer_.say(said);
    speaker_.say(answer.spoken);
    bool quit = answer.quit;
    for (const engine::Box &box : answer.boxes) {
        const bool choice = showBox(box);
        if (box.reply != 0)
            quit = apply(game.replied(box.reply, choice)) || quit;
    }
    if (!answer.boxes.empty())
        focusAnswerField(); // what the pupil types after a box goes into the answer
    return quit;
}

void TForm1::run(const engine::Answer &answer)
{
    if (apply(answer))
        toolkit::endApplication();
}

void TForm1::render(const engine::PieceRange &pieces)
{
    const engine::GameView &view = game.view();
    setCaption(view.caption);
    LJoueur->setCaption(view.screen == engine::Screen::Welcome ? std::string() : view.caption);
    Entree->setVisible(view.screen == engine::Screen::Welcome);
    Fini->setVisible(view.screen == engine::Screen::GameOver);
    commence->setVisible(view.screen == engine::Screen::Ready);

    Label1->setCaption(view.instruction);
    Label1->setColour(view.answerJudged ? lavandePale : jaunePale);
    BitBtn5->setVisible(view.verifyShown);
    BitBtn5->setEnabled(view.verifyEnabled);
    BitTerminer->setVisible(view.finishShown);
    BitBtn6->setEnabled(view.stripsEnabled);
    BitBtn6->setCaption(view.singularStrips ? "Bande unité" : "Bandes unité");
    // Strips or a line the exercise gives: the field says their count and takes none.
    const bool given = view.givenUnits > 0;
    Lunite->setCaption(given ? (view.givenUnits > 1 ? "unités" : "unité") : view.singularStrips ? "unité" : "unités");
    Eunite->setEnabled(!given);
    if (given)
        Eunite->setText(std::to_string(view.givenUnits));
    else if (drawn_.givenUnits > 0)
        Eunite->setText("1"); // the pupil's own count again, from the layout's first one
    drawn_.givenUnits = view.givenUnits;
    BitBtn1->setEnabled(view.playEnabled && view.activitiesOpen[0]);
    BitBtn1->setHint(view.activitiesOpen[0] ? std::string() : closedHint);
    LInscrit->setCaption(view.registrationMessage);

    BitEffacer->setVisible(view.reportShown);
    Ldivid->setVisible(view.reportShown);
    Ldiviz->setVisible(view.reportShown);
    LBouts->setVisible(view.counterShown);
    LBouts->setCaption(view.pieceCount);
    // Before any report the fraction reads as laid out. No piece shown reads 0 over the last
    // denominator, where the numerator stood.
    if (view.reportRevision != 0 && view.shownNumerator == 0)
        Ldivid->setCaption("0");
    else if (view.reportRevision != 0)
        affichageFractionnaire(std::to_string(view.shownNumerator), std::to_string(view.shownDenominator));
    if (drawn_.reportRevision != view.reportRevision) {
        for (std::size_t i = 0; i < view.reportLines.size(); ++i)
            LiBilan->put(int(i), view.reportLines[i]);
        drawn_.reportRevision = view.reportRevision;
    }

    Label3->setCaption(view.levelsNotice);
    Label4->setCaption(view.endMessage);
    if (view.screen == engine::Screen::GameOver)
        Label4->setLeft((Fini->width() - Label4->width()) / 2);
    if (drawn_.pupilLinesRevision != view.pupilLinesRevision) {
        ListBox1->clear();
        for (const std::string &line : view.pupilLines)
            ListBox1->add(line);
        drawn_.pupilLinesRevision = view.pupilLinesRevision;
    }
    if (drawn_.pupilNamesRevision != view.pupilNamesRevision) {
        ComboBox1->clear();
        ComboBox1->setText("Qui joue ?");
        for (const std::string &name : view.pupilNames)
            ComboBox1->add(name);
        drawn_.pupilNamesRevision = view.pupilNamesRevision;
    }

    if (drawn_.gaugeRevision != view.gaugeRevision) {
        gaugeProgress(view.progression);
        lescore(view.score);
        Panel1->setAccessibleValue(view.gaugeValue);
        drawn_.gaugeRevision = view.gaugeRevision;
    }
    setTabScope(screenControls(view.screen));
    drawn_.screen = view.screen;
    applyClock(*Timer1, view.tickCounter, drawn_.tickCounter);
    applyClock(*Timer2, view.gameClock, drawn_.gameClock);
    applyClock(*Timer3, view.pauseClock, drawn_.pauseClock);
    renderBoard(pieces);
    renderActivity();
    // An exercise to answer by typing takes the focus to its field as it comes.
    const bool typing = face(view.look).answerField(view) != nullptr;
    if (typing && !drawn_.answerField)
        focusAnswerField();
    drawn_.answerField = typing;
}

void TForm1::focusAnswerField()
{
    if (toolkit::Control *field = face(game.view().look).answerField(game.view()))
        field->setFocus();
}

// What Tab reaches on each screen: a panel stands for the controls it holds. The game area's
// controls stay out of reach under the welcome and end panels, and before "Commencer" (a board
// made then would cover the button). The report memo lies under the gauge's panel, unseen; the
// gauge comes last, read for the score and the time.
std::vector<Component *> TForm1::screenControls(engine::Screen screen) const
{
    switch (screen) {
    case engine::Screen::Welcome:
        return {Entree};
    case engine::Screen::Ready:
        return {commence};
    case engine::Screen::GameOver:
        return {Fini};
    case engine::Screen::Playing:
    case engine::Screen::Learning:
        break;
    }
    const engine::GameView &view = game.view();
    std::vector<Component *> stops = face(view.look).tabStops(view);
    stops.insert(stops.end(), {BitEcouter, Panel2, BitAide, BitMontre, BitAToi});
    if (view.helpShown)
        for (Component *undo : undoButtons_->tabStops())
            stops.push_back(undo);
    stops.insert(stops.end(), {BitTerminer, Panel1});
    return stops;
}

void TForm1::affichageFractionnaire(const std::string &numerateur, const std::string &denominateur)
{
    Ldivid->setCaption(numerateur);
    Ldiviz->setCaption(denominateur);
    // Centred over the bar; the division truncates toward zero, as the labels were placed.
    Ldivid->setLeft(Lbarre->left() + (Lbarre->width() - Ldivid->width()) / 2);
    Ldiviz->setLeft(Lbarre->left() + (Lbarre->width() - Ldiviz->width()) / 2);
}

void TForm1::gaugeProgress(int p)
{
    const drawing::GaugeGeometry dessin = drawing::gaugeGeometry(gauge->width(), gauge->height(), p);
    toolkit::Canvas &c = gauge->canvas();
    c.setBrushStyle(toolkit::BrushStyle::Solid);
    c.setBrushColour(couleurJauge);
    c.setPenColour(vertCadre);
    c.setPenWidth(3);
    rectangle(c, dessin.frame);
    c.setBrushColour(citron);
    c.setPenColour(rougeBarre);
    c.setPenWidth(1);
    rectangle(c, dessin.bar);
}

// The score over the gauge just drawn.
void TForm1::lescore(int v)
{
    toolkit::Canvas &c = gauge->canvas();
    c.setFont("Arial", 48, true, noir);
    const std::string texte = std::to_string(v);
    const int tw = c.textWidth(texte);
    const int th = c.textHeight(texte);
    c.setBrushStyle(toolkit::BrushStyle::Clear);
    c.textOut((gauge->width() - tw) / 2, (gauge->height() - th) / 2, texte);
}

void TForm1::renderBoard(const engine::PieceRange &pieces)
{
    Dpanel->setVisible(game.board().exists());
    if (pieces.empty())
        return;
    Dpanel->piecesChanged(pieces.first, pieces.last);
    Dpanel->setAccessibleName(pieces_.boardName());
}

// The game area's look: its face shown, the others hidden; then what every look shares, help
// and the choice of activities.
void TForm1::renderActivity()
{
    const engine::GameView &view = game.view();
    for (const std::unique_ptr<Face> &other : faces_)
        if (other.get() != &face(view.look))
            other->hide();
    face(view.look).render(view);
    const bool playing = view.screen == engine::Screen::Playing;
    BitAide->setVisible(playing && view.helpShown);
    // "Montre-moi" and "À toi" take turns in one place, the focus going with them.
    const bool focusShowMe = BitAToi->hasFocus() && !view.answerShown;
    const bool focusYourTurn = BitMontre->hasFocus() && view.answerShown;
    BitMontre->setVisible(playing && view.helpShown && !view.answerShown);
    BitMontre->setEnabled(view.showMeEnabled);
    BitAToi->setVisible(playing && view.helpShown && view.answerShown);
    if (focusShowMe && BitMontre->visible() && BitMontre->enabled())
        BitMontre->setFocus();
    if (focusYourTurn && BitAToi->visible())
        BitAToi->setFocus();
    undoButtons_->render(view);
    LAide->setCaption(view.helpText);
    LAide->setVisible(playing && view.helpShown && !view.helpText.empty());
    // A closed activity is greyed, its button saying why.
    for (std::size_t row = 1; row < view.activitiesOpen.size(); ++row) {
        const bool open = view.activitiesOpen[row];
        activityButton(row)->setEnabled(view.playEnabled && open);
        activityButton(row)->setHint(open ? std::string() : closedHint);
        activityMenuItem(row)->setEnabled(game.pupilChosen() && open); // the game checks the pupil's file itself
    }
}

Face &TForm1::face(engine::Look look) const { return *faces_[std::size_t(look)]; }

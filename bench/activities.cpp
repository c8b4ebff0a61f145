// One step of every activity of the table of activities, as a pupil plays it: an exercise
// drawn ("Commencer"), a move, the answer judged ("Vérifier", its box closed). Each part is
// timed through the real handlers of the shown main window up to the end of its frame, and
// printed against its floor: the same inputs on the game's core alone (engine::GamePlay on a
// plain computer, no window), measured in the same run. Both sides start from the same seed,
// so that they draw the same exercises.

#include "figures.h"
#include "support/plaincomputer.h"
#include "showngame.h"
#include "suites.h"

#include "core/activities.h"
#include "engine/gameplay.h"
#include "shell/form1.h"
#include "toolkit/errors.h"

#include <QTemporaryDir>

#include <map>
#include <string>
#include <string_view>

namespace {

constexpr int warmSteps = 3; // first steps of each activity, dropped
constexpr int timedSteps = 60;
constexpr unsigned seed = 7;
const std::string pupil = "Léa";

using Kind = engine::Move::Kind;

// The move of a step, by the key of its activity: one it takes while an exercise waits.
struct RowMove
{
    std::string_view key;
    engine::Move move;
};
const RowMove rowMoves[] = {
    {"bandes", {Kind::NewBoard, 0, "1"}}, // a board of one strip
    {"droite", {Kind::MoveMarker, 1}}, // the marker one graduation on
    {"egales", {Kind::SelectAll}}, // "Tout": every piece of the strips given selected
    {"comparer", {Kind::Compare, '<'}},
};

const engine::Move &moveOf(const core::ActivityRow &row)
{
    for (const RowMove &rowMove : rowMoves)
        if (rowMove.key == row.key)
            return rowMove.move;
    throw BenchError("activities bench: no move for \"" + std::string(row.key) + "\"");
}

// The window's control that makes a move, as the pupil uses it.
void windowMove(ShownGame &shown, const engine::Move &move)
{
    TForm1 &form = shown.form();
    switch (move.kind) {
    case Kind::NewBoard:
        form.Eunite->setText(move.text);
        form.BitBtn6->click();
        return;
    case Kind::MoveMarker:
        form.moveMarker(move.number);
        return;
    case Kind::Toggle:
        shown.mouseClick(move.number);
        return;
    case Kind::SelectAll:
        form.BitTout->click();
        return;
    case Kind::Compare: {
        const std::map<char, const char *> buttons{{'<', "BitInf"}, {'=', "BitEgal"}, {'>', "BitSup"}};
        form.find<toolkit::Button>(buttons.at(char(move.number)))->click();
        return;
    }
    default:
        throw BenchError("activities bench: no control of the window for this move");
    }
}

// One part of a step, for each activity by its row.
struct Times
{
    Samples propose, move, judge, step;

    void add(double proposed, double moved, double judged)
    {
        propose.add(proposed);
        move.add(moved);
        judge.add(judged);
        step.add(proposed + moved + judged);
    }
};

void checkScreen(const engine::GamePlay &play, engine::Screen screen, const std::string &side, const std::string &after)
{
    if (play.view().screen != screen)
        throw BenchError("activities bench: " + side + " not at the expected screen after " + after);
}

// The window shown, its pupil chosen from the welcome panel.
void chooseInWindow(ShownGame &shown)
{
    TForm1 &form = shown.form();
    form.MenuItem6->click(); // "Changer de joueur": the welcome panel
    form.game.registerPupil(pupil);
    form.ComboBox1->setText(pupil);
    toolkit::runHandler([&form] { form.ComboBox1Change(form.ComboBox1); });
    ShownGame::finishFrame();
    if (!form.game.pupilChosen())
        throw BenchError("activities bench: the window did not choose its pupil");
}

// A step through the window: each part timed up to the end of its frame.
void windowStep(ShownGame &shown, std::size_t row, const engine::Move &move, Times &times)
{
    TForm1 &form = shown.form();
    form.chooseActivityClick(row); // the game waits for "Commencer"
    ShownGame::finishFrame();
    checkScreen(form.game, engine::Screen::Ready, "the window", "choosing its activity");
    const double proposed = shown.frame([&form] { form.commence->click(); }, false, "Commencer");
    checkScreen(form.game, engine::Screen::Playing, "the window", "\"Commencer\"");
    const int boxes = shown.boxes;
    const double moved = shown.frame([&] { windowMove(shown, move); }, false, "a move");
    if (shown.boxes != boxes)
        throw BenchError("activities bench: the move opened a box in the window");
    const double judged = shown.frame([&form] { form.BitBtn5->click(); }, false, "Vérifier");
    if (shown.boxes != boxes + 1)
        throw BenchError("activities bench: \"Vérifier\" opened " + std::to_string(shown.boxes - boxes)
                         + " boxes in the window, not its judgement's");
    shown.boxes = boxes; // the judgement's box is the step's own; any other is reported
    times.add(proposed, moved, judged);
}

// The same step on the core alone: the same calls the window's handlers make.
void coreStep(engine::GamePlay &play, std::size_t row, const engine::Move &move, Times &times)
{
    play.chooseActivity(row);
    checkScreen(play, engine::Screen::Ready, "the core", "choosing its activity");
    const double proposed = millisecondsOf([&play] { play.start(); });
    checkScreen(play, engine::Screen::Playing, "the core", "start");
    bool refused = false;
    const double moved = millisecondsOf([&] { refused = !play.move(move).boxes.empty(); });
    if (refused)
        throw BenchError("activities bench: the move opened a box in the core");
    bool replied = false;
    const double judged = millisecondsOf([&] {
        play.typeFraction({});
        for (const engine::Box &box : play.verify().boxes)
            if (box.reply != 0) {
                play.replied(box.reply, true);
                replied = true;
            }
    });
    if (!replied)
        throw BenchError("activities bench: verify opened no box waiting for its reply");
    times.add(proposed, moved, judged);
}

} // namespace

void benchActivities()
{
    ShownGame shown(seed);
    chooseInWindow(shown);
    QTemporaryDir directory;
    PlainComputer computer;
    engine::GamePlay play(directory.filePath("Eleves/").toStdString(), computer, seed);
    play.registerPupil(pupil);
    play.choosePupil(pupil);
    if (!play.pupilChosen())
        throw BenchError("activities bench: the core did not choose its pupil");

    for (std::size_t row = 0; row < core::activities.size(); ++row) {
        const engine::Move &move = moveOf(core::activities[row]);
        Times window, floor, warmUp;
        for (int step = 0; step < warmSteps + timedSteps; ++step) {
            windowStep(shown, row, move, step < warmSteps ? warmUp : window);
            coreStep(play, row, move, step < warmSteps ? warmUp : floor);
            if (shown.form().game.view().instruction != play.view().instruction)
                throw BenchError("activities bench: the window and the core drew different exercises");
        }
        const std::string name = "activity_" + std::string(core::activities[row].key);
        printWithFloor(name + "_propose", window.propose, "ms", floor.propose);
        printWithFloor(name + "_move", window.move, "ms", floor.move);
        printWithFloor(name + "_judge", window.judge, "ms", floor.judge);
        printWithFloor(name + "_step", window.step, "ms", floor.step);
    }
}

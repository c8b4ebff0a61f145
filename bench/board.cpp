// The user actions on the strip board, through the real handlers of the shown main window,
// each timed as a whole frame: the handler, the report, the events that follow and the
// repaint with its flush, as a pupil waits for it. Each is printed against its floor, the same
// work on the game's core alone (coreboard.h) drawn into an image, measured in the same run:
// - the largest board, 999 strips cut in 11, warm in this process and cold in fresh ones;
// - the drawing board, 350 strips cut in 11 and then again: the most pieces drawn;
// - an ordinary board of 60 pieces, where every click must answer within a frame.

#include "child.h"
#include "coreboard.h"
#include "figures.h"
#include "showngame.h"
#include "suites.h"

#include "shell/form1.h"
#include "toolkit/accessibility.h"
#include "toolkit/application.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int warmRoundCount = 9; // after one round that warms the caches
constexpr int coldRuns = 7;
constexpr int largestBoard = 999;
constexpr int drawingBoard = 350;
constexpr int panelHeight = 420;

// What any paint of the board costs beyond its pieces: the repaint of an empty board, the
// board widget's own share of every frame.
double emptyBoardPaint(ShownGame &game)
{
    game.removeBoard();
    game.newBoard(0);
    Samples paints;
    for (int i = 0; i < warmRoundCount; ++i)
        paints.add(millisecondsOf([&game] { game.form().Dpanel->widget()->repaint(); }));
    game.removeBoard();
    return paints.median();
}

// One step of a round: a pupil's action on the window, the same on the floor's records.
// A step without a name prepares the next one and is not timed.
struct Step
{
    const char *name;
    std::function<void()> game;
    std::function<void()> floor;
    bool drawsBoard = true;
};

using Times = std::map<std::string, Samples>;

void checkPieces(TForm1 &form, int expected)
{
    if (form.game.board().size() != expected)
        throw BenchError("board bench: " + std::to_string(form.game.board().size()) + " pieces, not "
                         + std::to_string(expected));
}

// The largest board: its pieces are too thin to be drawn, so only a new board, which shows
// the board, draws.
std::vector<Step> largeSteps(TForm1 &form, CoreBoard &plain, int n)
{
    return {
        {"new", [&form] { form.BitBtn6->click(); }, [&plain, n] { plain.newBoard(n); }, true},
        {"tout", [&form] { form.BitTout->click(); }, [&plain] { plain.selectAll(); }, false},
        {"cut11",
         [&form, n] {
             form.BitBtn11->click();
             checkPieces(form, 12 * n);
         },
         [&plain] { plain.cut(11); }, false},
        {"bilan", [&form] { form.Bilan(); }, [&plain] { plain.report(); }, false},
        {nullptr, [&form] { form.BitTout->click(); }, [&plain] { plain.selectAll(); }},
        // Every piece cut again: 132,867 pieces at 999 strips.
        {"cut11_again",
         [&form, n] {
             form.BitBtn11->click();
             checkPieces(form, 12 * n + 11 * 11 * n);
         },
         [&plain] { plain.cut(11); }, false},
        {nullptr, [&form] { form.BitTout->click(); }, [&plain] { plain.selectAll(); }},
        {"erase", [&form] { form.BitEffacer->click(); }, [&plain] { plain.eraseSelection(); }, false},
        // The strips replaced are as thin as those before: nothing to draw.
        {"replace", [&form] { form.BitBtn6->click(); }, [&plain, n] { plain.newBoard(n); }, false},
    };
}

// The drawing board: every step draws, up to 42,350 pieces of one pixel's height.
std::vector<Step> drawingSteps(ShownGame &game, CoreBoard &plain, int n)
{
    TForm1 &form = game.form();
    return {
        {"new", [&form] { form.BitBtn6->click(); }, [&plain, n] { plain.newBoard(n); }, true},
        {"tout", [&form] { form.BitTout->click(); }, [&plain] { plain.selectAll(); }},
        {"cut11", [&form] { form.BitBtn11->click(); }, [&plain] { plain.cut(11); }},
        {"tout_again", [&form] { form.BitTout->click(); }, [&plain] { plain.selectAll(); }},
        {"cut11_again",
         [&form, n] {
             form.BitBtn11->click();
             checkPieces(form, n + 11 * n + 121 * n);
         },
         [&plain] { plain.cut(11); }},
        {"bilan", [&form] { form.Bilan(); }, [&plain] { plain.report(); }, false},
        {"click_on", [&game] { game.mouseClick(game.form().game.board().size()); },
         [&plain] { plain.click(plain.count()); }},
        {"aucun", [&form] { form.BitAucun->click(); }, [&plain] { plain.selectNone(); }},
        {nullptr, [&form] { form.BitTout->click(); }, [&plain] { plain.selectAll(); }},
        {"erase", [&form] { form.BitEffacer->click(); }, [&plain] { plain.eraseSelection(); }},
        {"replace", [&form] { form.BitBtn6->click(); }, [&plain, n] { plain.newBoard(n); }, true},
    };
}

// The game's side of a round on a board of n strips, started from an empty window.
void gameRound(ShownGame &game, const std::vector<Step> &steps, int n, Times &times)
{
    TForm1 &form = game.form();
    game.removeBoard();
    form.Eunite->setText(std::to_string(n));
    for (const Step &step : steps) {
        if (step.name)
            times[step.name].add(game.frame(step.game, step.drawsBoard, step.name));
        else {
            step.game();
            ShownGame::finishFrame();
        }
    }
}

// The floor's side: each step's work on the records, the pieces drawn into an image as the
// board draws them, plus the repaint of an empty board (the widget's own share). Each starts
// with the caches a frame of the window leaves.
void floorRound(CoreBoard &plain, const std::vector<Step> &steps, double emptyPaint, Times &floors)
{
    QImage surface(board::Board::surfaceWidth, panelHeight, QImage::Format_RGB32);
    plain.newBoard(1);
    for (const Step &step : steps) {
        ShownGame::finishFrame();
        if (!step.name) {
            step.floor();
            continue;
        }
        const double work = millisecondsOf([&] {
            step.floor();
            plain.paint(surface);
        });
        floors[step.name].add(work + emptyPaint);
    }
}

void printSteps(const std::string &board, const std::vector<Step> &steps, const Times &times, const Times &floors)
{
    for (const Step &step : steps)
        if (step.name)
            printWithFloor(board + "_" + step.name, times.at(step.name), "ms", floors.at(step.name));
}

// The largest board in fresh processes: each child plays one round and writes its times.
Times coldRounds()
{
    Times cold;
    for (int run = 0; run < coldRuns; ++run) {
        Child child(QStringLiteral("--board-child"), {QStringLiteral("cold")});
        const QList<QByteArray> lines = child.finish().trimmed().split('\n');
        for (const QByteArray &line : lines) {
            const QList<QByteArray> fields = line.split(' ');
            bool ok = false;
            const double ms = fields.value(1).toDouble(&ok);
            if (fields.size() != 2 || !ok)
                throw BenchError("board bench: a cold round wrote \"" + line.toStdString() + "\"");
            cold[fields[0].toStdString()].add(ms);
        }
    }
    return cold;
}

// One round of each to warm up, then the warm rounds of the game and of its floor in turn.
void warmRounds(ShownGame &game, CoreBoard &plain, const std::vector<Step> &steps, int n, double emptyPaint,
                Times &times, Times &floors)
{
    Times warmUp;
    gameRound(game, steps, n, warmUp);
    floorRound(plain, steps, emptyPaint, warmUp);
    for (int round = 0; round < warmRoundCount; ++round) {
        gameRound(game, steps, n, times);
        floorRound(plain, steps, emptyPaint, floors);
    }
}

void benchLargeBoard(ShownGame &game, double emptyPaint)
{
    CoreBoard plain;
    const std::vector<Step> steps = largeSteps(game.form(), plain, largestBoard);
    Times times, floors;
    warmRounds(game, plain, steps, largestBoard, emptyPaint, times, floors);
    const std::string board = "board_" + std::to_string(largestBoard);
    printSteps(board, steps, times, floors);
    // The first round of a fresh process against the warm rounds.
    const Times cold = coldRounds();
    for (const Step &step : steps)
        if (step.name)
            printSpread(board + "_" + step.name + "_cold", cold.at(step.name), "ms", times.at(step.name));
}

void benchDrawingBoard(ShownGame &game, double emptyPaint)
{
    CoreBoard plain;
    const std::vector<Step> steps = drawingSteps(game, plain, drawingBoard);
    Times times, floors;
    warmRounds(game, plain, steps, drawingBoard, emptyPaint, times, floors);
    printSteps("board_drawing_" + std::to_string(drawingBoard), steps, times, floors);
}

// One strip cut down to 60 pieces: halves, quarters, twelfths, sixtieths.
void ordinaryBoard(TForm1 &form)
{
    form.Eunite->setText("1");
    form.BitBtn6->click();
    form.BitTout->click();
    for (int k : {2, 2, 3}) {
        form.decouperShapes(k);
        form.BitTout->click();
    }
    form.decouperShapes(5);
}

void ordinaryCoreBoard(CoreBoard &plain)
{
    plain.newBoard(1);
    plain.selectAll();
    for (int k : {2, 2, 3}) {
        plain.cut(k);
        plain.selectAll();
    }
    plain.cut(5);
}

const char *const ordinarySteps[] = {"click_on", "click_off", "tout", "aucun", "cut2", "erase", "new"};

// Every click of a pupil on the ordinary board, each up to the frame shown.
void benchOrdinaryBoard(ShownGame &game, double emptyPaint)
{
    TForm1 &form = game.form();
    CoreBoard plain;
    Times frames, floors;
    QImage surface(board::Board::surfaceWidth, panelHeight, QImage::Format_RGB32);
    for (int round = 0; round <= warmRoundCount; ++round) {
        Times &gameTimes = round == 0 ? floors : frames; // the first round warms, and is dropped
        ordinaryBoard(form);
        ShownGame::finishFrame();
        const int last = form.game.board().size(); // a sixtieth, on the board
        auto frame = [&](const char *name, auto &&action) { gameTimes[name].add(game.frame(action, true, name)); };
        frame("click_on", [&] { game.mouseClick(last); });
        frame("click_off", [&] { game.mouseClick(last); });
        frame("tout", [&] { form.BitTout->click(); });
        frame("aucun", [&] { form.BitAucun->click(); });
        game.mouseClick(last);
        frame("cut2", [&] { form.BitBtn7->click(); });
        form.BitTout->click();
        frame("erase", [&] { form.BitEffacer->click(); });
        frame("new", [&] { form.BitBtn6->click(); });
        if (round == 0) {
            floors.clear();
            continue;
        }

        ordinaryCoreBoard(plain);
        const int plainLast = plain.count();
        auto floor = [&](const char *name, auto &&action) {
            ShownGame::finishFrame();
            floors[name].add(emptyPaint + millisecondsOf([&] {
                                 action();
                                 plain.paint(surface);
                             }));
        };
        floor("click_on", [&] { plain.click(plainLast); });
        floor("click_off", [&] { plain.click(plainLast); });
        floor("tout", [&] { plain.selectAll(); });
        floor("aucun", [&] { plain.selectNone(); });
        plain.click(plainLast);
        floor("cut2", [&] { plain.cut(2); });
        plain.selectAll();
        floor("erase", [&] { plain.eraseSelection(); });
        floor("new", [&] { plain.newBoard(1); });
    }
    for (const char *step : ordinarySteps)
        printWithFloor(std::string("board60_") + step, frames.at(step), "ms", floors.at(step));
    // The slowest answer, which must stay within one frame at 60 Hz (16.7 ms).
    const char *slowest = ordinarySteps[0];
    for (const char *step : ordinarySteps)
        if (frames.at(step).median() > frames.at(slowest).median())
            slowest = step;
    printSpread("board60_slowest_click", frames.at(slowest), "ms", floors.at(slowest));
}

// A cut in 11 at 999 strips while a client of assistive technology listens, beside the same
// cut without one. What the board tells the client is sent once the handler has returned, so
// the posted work is timed with the click.
void benchCutWithAccessibility(ShownGame &game)
{
    static int told = 0;
    toolkit::setAccessibilityListener([](QAccessibleEvent *) { ++told; });
    TForm1 &form = game.form();
    Samples off, on;
    for (int round = 0; round < warmRoundCount; ++round) {
        for (const bool listening : {round % 2 == 0, round % 2 != 0}) { // each goes first in turn
            QAccessible::setActive(listening);
            form.Eunite->setText("999");
            form.BitBtn6->click();
            form.BitTout->click();
            ShownGame::finishFrame();
            (listening ? on : off).add(millisecondsOf([&] {
                form.BitBtn11->click();
                QCoreApplication::sendPostedEvents();
            }));
        }
    }
    QAccessible::setActive(false);
    toolkit::setAccessibilityListener(nullptr);
    if (told == 0)
        throw BenchError("board bench: the accessibility client heard nothing");
    printSpread("board_999_cut11_accessibility_off", off, "ms", off);
    printSpread("board_999_cut11_accessibility_on", on, "ms", off);
}

} // namespace

void benchBoard()
{
    ShownGame game;
    const double emptyPaint = emptyBoardPaint(game);
    printFigure("board_empty_paint_floor", emptyPaint, "ms", emptyPaint);
    benchLargeBoard(game, emptyPaint);
    benchDrawingBoard(game, emptyPaint);
    benchCutWithAccessibility(game);
    benchOrdinaryBoard(game, emptyPaint);
}

// One round of the largest board in a fresh process: "step milliseconds" per line.
int boardChild(int argc, char **argv)
{
    toolkit::Application application(argc, argv);
    ShownGame game;
    CoreBoard plain;
    Times times;
    try {
        gameRound(game, largeSteps(game.form(), plain, largestBoard), largestBoard, times);
    } catch (const BenchError &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    for (const auto &[step, samples] : times)
        std::printf("%s %.6f\n", step.c_str(), samples.median());
    return 0;
}

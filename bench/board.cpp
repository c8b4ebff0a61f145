// The user actions on the strip board, through the real handlers of the shown main window,
// each against the same work done by the game's core alone in the same run: on the largest board (999 strips cut in 11) and at a quarter and a half of its size,
// then on an ordinary board of 60 pieces, where every click must answer within a frame.

#include "figures.h"
#include "suites.h"

#include "board/report.h"
#include "shell/form1.h"
#include "toolkit/dialogs.h"
#include "toolkit/locale.h"

#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int rounds = 9;
constexpr int panelWidth = 864;
constexpr int panelHeight = 420;

// ---------------------------------------------------------------------------------------
// The floor: the same steps on the game's core alone, without any widget.

class CoreBoard
{
public:
    void newBoard(int n) { board_.reset(n, panelWidth); }
    void click(int i) { board_.toggle(i); }
    void selectAll() { board_.selectAll(); }
    void selectNone() { board_.selectNone(); }

    void cut(int k)
    {
        if (!board_.canCut(k))
            return;
        board_.cut(k);
        report();
    }

    void eraseSelection()
    {
        board_.eraseSelection();
        report();
    }

    // The report's texts, as the window writes them into its memo.
    void report()
    {
        for (board::ReportLine &line : board::reportLines(board::report(board_), board_.unitStrips(), separator_))
            lines_[std::size_t(line.index)] = std::move(line.text);
    }

    int count() const { return board_.size(); }

    // The pieces shown, drawn as the panel draws them (its red ground is the empty panel's).
    void paint(QImage &surface) const
    {
        QPainter painter(&surface);
        for (const board::Piece &r : board_.pieces()) {
            if (!r.shown || r.width <= 0 || r.height <= 0)
                continue;
            painter.setPen(QPen(QColor(QRgb(r.pen())), 1));
            painter.setBrush(QColor(QRgb(r.brush)));
            painter.drawRect(QRectF(r.left + 0.5, r.top + 0.5, r.width - 1, r.height - 1));
        }
    }

private:
    board::Board board_;
    std::vector<std::string> lines_ = std::vector<std::string>(9);
    const std::string separator_ = toolkit::decimalSeparator();
};

// ---------------------------------------------------------------------------------------
// The game: the main window, shown, with the welcome panel out of the way.

class ShownGame
{
public:
    ShownGame()
        : previousDirectory_(QDir::currentPath())
    {
        // Boxes would wait for a user: any that opens is counted and reported instead.
        previousHooks_ = toolkit::setDialogHooks({
            .message = [this](const std::string &) { ++boxes; },
            .error = [this](const std::string &) { ++boxes; return true; },
            .endApplication = [] {},
        });
        QDir::setCurrent(directory_.path()); // the window lists its pupils' folder here
        form_ = std::make_unique<TForm1>();
        form_->Timer1->setEnabled(false);
        form_->Entree->setVisible(false);
        form_->BitBtn6->setEnabled(true);
        form_->show();
        while (!form_->widget()->windowHandle() || !form_->widget()->windowHandle()->isExposed())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
        paint();
        // What any paint of the board costs beyond its pieces: the red panel alone.
        form_->LeNouveau(0);
        paint();
        emptyBoardPaint = bestOf(rounds, [this] { form_->Dpanel->widget()->repaint(); });
        form_->detruireTout();
        // A new board is one widget whatever its pieces: the share of a bare frame of the
        // board's place, created on the shown window and destroyed again.
        bareBoardWidget = bestOf(rounds, [this] {
            auto *frame = new QFrame(form_->clientArea());
            frame->setGeometry(30, 75, panelWidth, panelHeight);
            frame->show();
            delete frame;
        });
    }

    ~ShownGame()
    {
        form_.reset();
        QDir::setCurrent(previousDirectory_);
        toolkit::setDialogHooks(previousHooks_);
        if (boxes)
            std::fprintf(stderr, "board bench: %d box(es) opened\n", boxes);
    }

    TForm1 &form() { return *form_; }

    // What follows a handler before the pupil sees its answer: the board painted once, then
    // the rest of the window as the event loop does it (the report's memo is written after
    // the handler). Returns the time the board's own paint took.
    double paint()
    {
        double board = 0;
        if (form_->Dpanel)
            board = millisecondsOf([this] { form_->Dpanel->widget()->repaint(); });
        QCoreApplication::processEvents();
        return board;
    }

    // A real press and release of the left button over the middle of piece i.
    void mouseClick(int i)
    {
        const toolkit::Shape *piece = form_->pieceShapes().at(std::size_t(i - 1));
        QWidget *surface = form_->Dpanel->widget();
        const QPointF at(piece->left() + piece->width() / 2, piece->top() + piece->height() / 2);
        const QPointF global = surface->mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(surface, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(surface, &release);
    }

    int boxes = 0;
    double emptyBoardPaint = 0;
    double bareBoardWidget = 0;

private:
    QTemporaryDir directory_;
    QString previousDirectory_;
    toolkit::DialogHooks previousHooks_;
    std::unique_ptr<TForm1> form_;
};

// The best time of each named step over the rounds.
class Best
{
public:
    void keep(const std::string &step, double ms)
    {
        auto [it, added] = best_.try_emplace(step, ms);
        if (!added)
            it->second = std::min(it->second, ms);
    }
    double operator[](const std::string &step) const { return best_.at(step); }

private:
    std::map<std::string, double> best_;
};

const char *const largeSteps[] = {"new", "tout", "cut11", "bilan", "cut11_again", "erase", "replace"};

// One pass of the six actions on a board of n strips: the game, then the floor, each
// followed by one paint of the board. Every step starts after a paint of the window, as a
// click does. The floor of a paint draws the same pieces into an image, plus the repaint of
// the empty red panel: the widget's own share.
void largeRound(ShownGame &game, CoreBoard &plain, int n, Best &times, Best &paints, Best &floors,
                Best &floorPaints)
{
    TForm1 &form = game.form();
    form.detruireTout();
    game.paint();
    form.Eunite->setText(std::to_string(n));
    auto step = [&](const char *name, auto &&action) {
        times.keep(name, millisecondsOf(action));
        paints.keep(name, game.paint());
    };
    step("new", [&] { form.BitBtn6->click(); });
    step("tout", [&] { form.BitTout->click(); });
    step("cut11", [&] { form.BitBtn11->click(); });
    if (form.board.size() != 12 * n)
        std::fprintf(stderr, "board bench: %d pieces after the cut, not %d\n", form.board.size(), 12 * n);
    step("bilan", [&] { form.Bilan(); });
    // Every piece cut again: 132,867 pieces at 999 strips.
    form.BitTout->click();
    game.paint();
    step("cut11_again", [&] { form.BitBtn11->click(); });
    form.BitTout->click();
    game.paint();
    step("erase", [&] { form.BitEffacer->click(); });
    step("replace", [&] { form.BitBtn6->click(); });

    QImage surface(panelWidth, panelHeight, QImage::Format_RGB32);
    auto floor = [&](const char *name, auto &&action, double widget = 0) {
        game.paint(); // as for the game's steps, the caches are those a paint leaves
        floors.keep(name, millisecondsOf(action) + widget);
        floorPaints.keep(name, millisecondsOf([&] { plain.paint(surface); }) + game.emptyBoardPaint);
    };
    plain.newBoard(1);
    floor("new", [&] { plain.newBoard(n); }, game.bareBoardWidget);
    floor("tout", [&] { plain.selectAll(); });
    floor("cut11", [&] { plain.cut(11); });
    floor("bilan", [&] { plain.report(); });
    plain.selectAll();
    floor("cut11_again", [&] { plain.cut(11); });
    plain.selectAll();
    floor("erase", [&] { plain.eraseSelection(); });
    floor("replace", [&] { plain.newBoard(n); }, game.bareBoardWidget);
}

void benchLargeBoards(ShownGame &game)
{
    printFigure("board_widget_floor", game.bareBoardWidget, "ms", game.bareBoardWidget);
    printFigure("board_empty_paint_floor", game.emptyBoardPaint, "ms", game.emptyBoardPaint);
    CoreBoard plain;
    for (int n : {250, 500, 999}) {
        Best times, paints, floors, floorPaints;
        for (int round = 0; round < rounds; ++round)
            largeRound(game, plain, n, times, paints, floors, floorPaints);
        const std::string size = std::to_string(n);
        for (const char *step : largeSteps) {
            const std::string name = "board_" + size + "_" + step;
            printFigure(name + "_floor", floors[step], "ms", floors[step]);
            printFigure(name, times[step], "ms", floors[step]);
            printFigure(name + "_paint_floor", floorPaints[step], "ms", floorPaints[step]);
            printFigure(name + "_paint", paints[step], "ms", floorPaints[step]);
        }
    }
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

// Every click of a pupil on the ordinary board, each up to the painted window.
void benchOrdinaryBoard(ShownGame &game)
{
    TForm1 &form = game.form();
    CoreBoard plain;
    Best frames, floors;
    QImage surface(panelWidth, panelHeight, QImage::Format_RGB32);
    for (int round = 0; round < rounds; ++round) {
        ordinaryBoard(form);
        game.paint();
        const int last = form.board.size(); // a sixtieth, on the board
        auto frame = [&](const char *name, auto &&action) {
            frames.keep(name, millisecondsOf([&] {
                action();
                game.paint();
            }));
        };
        frame("click_on", [&] { game.mouseClick(last); });
        frame("click_off", [&] { game.mouseClick(last); });
        frame("tout", [&] { form.BitTout->click(); });
        frame("aucun", [&] { form.BitAucun->click(); });
        game.mouseClick(last);
        frame("cut2", [&] { form.BitBtn7->click(); });
        form.BitTout->click();
        frame("erase", [&] { form.BitEffacer->click(); });
        frame("new", [&] { form.BitBtn6->click(); });

        ordinaryCoreBoard(plain);
        const int plainLast = plain.count();
        auto floor = [&](const char *name, auto &&action, double widget = 0) {
            game.paint();
            floors.keep(name, widget + game.emptyBoardPaint + millisecondsOf([&] {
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
        floor("new", [&] { plain.newBoard(1); }, game.bareBoardWidget);
    }
    // The floor of a frame: the same work on records, the board painted into an image, and
    // the repaint of the empty red panel.
    for (const char *step : ordinarySteps) {
        printFigure(std::string("board60_") + step + "_floor", floors[step], "ms", floors[step]);
        printFigure(std::string("board60_") + step, frames[step], "ms", floors[step]);
    }
    // The slowest answer, which must stay within one frame at 60 Hz (16.7 ms).
    const char *slowest = ordinarySteps[0];
    for (const char *step : ordinarySteps)
        if (frames[step] > frames[slowest])
            slowest = step;
    printFigure("board60_slowest_click", frames[slowest], "ms", floors[slowest]);
}

} // namespace

void benchBoard()
{
    ShownGame game;
    benchLargeBoards(game);
    benchOrdinaryBoard(game);
}

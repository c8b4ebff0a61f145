// The user actions on the strip board, through the real handlers of the shown main window,
// each against the same work done on plain records (a vector and a name index) in the same
// run: on the largest board (999 strips cut in 11) and at a quarter and a half of its size,
// then on an ordinary board of 60 pieces, where every click must answer within a frame.

#include "figures.h"
#include "record.h"
#include "suites.h"

#include "shell/form1.h"
#include "toolkit/accessibility.h"
#include "toolkit/dialogs.h"
#include "toolkit/locale.h"

#include <QAccessible>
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
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>
#include <numeric>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

constexpr int rounds = 9;
constexpr int panelWidth = 864;
constexpr int panelHeight = 420;

// ---------------------------------------------------------------------------------------
// The floor: the same board and the same steps on plain records, without any widget.

class PlainBoard
{
public:
    // Like "Bande unité": the old pieces found by name and dropped, then n strips.
    void newBoard(int n)
    {
        for (int i = 1; i <= count(); ++i)
            index_.erase("FShape" + std::to_string(i));
        records_.clear();
        const int h = 350 / n, e = 50 / (n + 1);
        int gap = 0;
        for (int i = 1; i <= n; ++i) {
            if (i > 4 && i % 5 == 1)
                gap += e;
            if (i > 4 && i % 10 == 1)
                gap += 2 * e;
            add({"FShape" + std::to_string(i), "1", 30, (e + h) * (i - 1) + (e + 10) + gap, 804, h, 1, 0x00FFFF, 0,
                 true, false});
        }
        units_ = n;
        brush_ = 0x00FFFF;
    }

    void click(int i)
    {
        Record &r = piece(i);
        const bool selected = r.pen == 0xFFFFFF;
        r.pen = selected ? 0 : 0xFFFFFF;
        r.brush = selected ? brush_ : 0x08F7AA;
    }

    void selectAll()
    {
        for (int i = 1; i <= count(); ++i) {
            Record &r = piece(i);
            if (r.visible) {
                r.pen = 0xFFFFFF;
                r.brush = 0x08F7AA;
            }
        }
    }

    void selectNone()
    {
        for (int i = 1; i <= count(); ++i) {
            Record &r = piece(i);
            r.pen = 0;
            r.brush = brush_;
        }
    }

    void cut(int k)
    {
        if (!reportable(k))
            return;
        const int last = count();
        for (int i = 1; i <= last; ++i) {
            Record &r = piece(i);
            if (r.pen != 0xFFFFFF)
                continue;
            const int d = denominator(r) * k;
            const Record whole = r;
            r.visible = false;
            r.pen = 0;
            const int w = whole.width / k;
            int rest = whole.width - w * k, offset = 0;
            const std::string hint = std::to_string(d);
            for (int j = count() + 1, end = count() + k; j <= end; ++j) {
                const int width = rest-- > 0 ? w + 1 : w;
                add({"FShape" + std::to_string(j), hint, whole.left + offset, whole.top, width, whole.height, 1,
                     0x00FF00, 0, true, true});
                offset += width;
            }
        }
        brush_ = 0x00FF00;
        report();
    }

    void eraseSelection()
    {
        for (int i = 1; i <= count(); ++i) {
            Record &r = piece(i);
            if (r.pen == 0xFFFFFF) {
                r.visible = false;
                r.pen = 0;
            }
        }
        report();
    }

    void report()
    {
        std::vector<const Record *> shown;
        shown.reserve(records_.size());
        for (int i = 1; i <= count(); ++i)
            if (const Record &r = piece(i); r.visible)
                shown.push_back(&r);
        lines_[1] = "Nombre de morceaux :" + std::to_string(shown.size());
        if (shown.empty())
            return;
        int runs = 0;
        std::string_view previous;
        long double total = 0;
        const long double u = 1.0L / 100000;
        std::int64_t l = 1;
        std::vector<std::pair<int, int>> parts;
        for (const Record *r : shown) {
            if (r->hint != previous) {
                previous = r->hint;
                ++runs;
            }
            const int d = denominator(*r);
            parts.emplace_back(d, r->tag);
            total += std::rint((1.0L / d) / u) * u;
            l = std::lcm(l, std::int64_t(d));
        }
        std::int64_t n = 0;
        for (const auto &[d, tag] : parts)
            n += std::int64_t(tag) * (l / d);
        const std::int64_t g = std::gcd(n, l);
        char text[64];
        char *end = std::to_chars(text, text + sizeof text, total, std::chars_format::general, 15).ptr;
        std::string written(text, end);
        if (const auto point = written.find('.'); point != std::string::npos)
            written.replace(point, 1, toolkit::decimalSeparator());
        lines_[2] = runs > 1 ? "Pas tous identiques !" : "Tous identiques !";
        lines_[3] = total > units_ ? "Total : " + std::to_string(units_) : "Total :" + written;
        lines_[4] = "sommeDividents : " + std::to_string(n);
        lines_[5] = "ppcm : " + std::to_string(l);
        lines_[6] = "Fraction : " + std::to_string(n) + " sur " + std::to_string(l);
        lines_[7] = "pgcd : " + std::to_string(g);
        lines_[8] = "Fraction réduite : " + std::to_string(n / g) + " sur " + std::to_string(l / g);
    }

    int count() const { return int(records_.size()); }

    // The pieces shown, drawn as the panel draws them (its red ground is the empty panel's).
    void paint(QImage &surface) const
    {
        QPainter painter(&surface);
        for (const Record &r : records_) {
            if (!r.visible || r.width <= 0 || r.height <= 0)
                continue;
            painter.setPen(QPen(QColor(QRgb(r.pen)), 1));
            painter.setBrush(QColor(QRgb(r.brush)));
            painter.drawRect(QRectF(r.left + 0.5, r.top + 0.5, r.width - 1, r.height - 1));
        }
    }

private:
    void add(Record record)
    {
        index_.emplace(record.name, records_.size());
        records_.push_back(std::move(record));
    }

    Record &piece(int i) { return records_[index_.at("FShape" + std::to_string(i))]; }

    static int denominator(const Record &r)
    {
        int d = 1;
        std::from_chars(r.hint.data(), r.hint.data() + r.hint.size(), d);
        return d;
    }

    // The same guard as the game's: every denominator, L and N within 32 bits after the cut.
    bool reportable(int k)
    {
        constexpr std::int64_t limit = std::numeric_limits<int>::max();
        std::int64_t l = 1, n = 0;
        for (int i = 1; i <= count(); ++i) {
            const Record &r = piece(i);
            const bool selected = r.pen == 0xFFFFFF;
            if (!selected && !r.visible)
                continue;
            const std::int64_t d = std::int64_t(denominator(r)) * (selected ? k : 1);
            if (d > limit)
                return false;
            const std::int64_t next = std::lcm(l, d);
            if (next > limit)
                return false;
            n = n * (next / l) + (selected ? k : r.tag) * (next / d);
            l = next;
            if (n > limit)
                return false;
        }
        return true;
    }

    std::vector<Record> records_;
    std::unordered_map<std::string, std::size_t> index_;
    std::vector<std::string> lines_ = std::vector<std::string>(9);
    int units_ = 0;
    toolkit::Colour brush_ = 0x00FFFF;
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
        const toolkit::Shape *piece = form_->find<toolkit::Shape>("FShape" + std::to_string(i));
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

const char *const largeSteps[] = {"new", "tout", "cut11", "bilan", "erase", "replace"};

// One pass of the six actions on a board of n strips: the game, then the floor, each
// followed by one paint of the board. Every step starts after a paint of the window, as a
// click does. The floor of a paint draws the same pieces into an image, plus the repaint of
// the empty red panel: the widget's own share.
void largeRound(ShownGame &game, PlainBoard &plain, int n, Best &times, Best &paints, Best &floors,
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
    if (form.nbShapes != 12 * n)
        std::fprintf(stderr, "board bench: %d pieces after the cut, not %d\n", form.nbShapes, 12 * n);
    step("bilan", [&] { form.Bilan(); });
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
    floor("erase", [&] { plain.eraseSelection(); });
    floor("replace", [&] { plain.newBoard(n); }, game.bareBoardWidget);
}

void benchLargeBoards(ShownGame &game)
{
    printFigure("board_widget_floor", game.bareBoardWidget, "ms", game.bareBoardWidget);
    printFigure("board_empty_paint_floor", game.emptyBoardPaint, "ms", game.emptyBoardPaint);
    PlainBoard plain;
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

void ordinaryPlainBoard(PlainBoard &plain)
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
    PlainBoard plain;
    Best frames, floors;
    QImage surface(panelWidth, panelHeight, QImage::Format_RGB32);
    for (int round = 0; round < rounds; ++round) {
        ordinaryBoard(form);
        game.paint();
        const int last = form.nbShapes; // a sixtieth, on the board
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

        ordinaryPlainBoard(plain);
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

// A cut in 11 at 999 strips while a client of assistive technology listens, beside the same
// cut without one. What the board tells the client is sent once the handler has returned, so
// the posted work is timed with the click.
void benchCutWithAccessibility(ShownGame &game)
{
    static int told = 0;
    toolkit::setAccessibilityListener([](QAccessibleEvent *) { ++told; });
    TForm1 &form = game.form();
    Best times;
    for (int round = 0; round < rounds; ++round) {
        for (const bool listening : {false, true}) {
            QAccessible::setActive(listening);
            form.Eunite->setText("999");
            form.BitBtn6->click();
            form.BitTout->click();
            QCoreApplication::sendPostedEvents();
            game.paint();
            times.keep(listening ? "on" : "off", millisecondsOf([&] {
                form.BitBtn11->click();
                QCoreApplication::sendPostedEvents();
            }));
        }
    }
    QAccessible::setActive(false);
    toolkit::setAccessibilityListener(nullptr);
    if (told == 0) {
        std::fprintf(stderr, "board bench: the accessibility client heard nothing\n");
        std::exit(1);
    }
    printFigure("board_999_cut11_accessibility_off", times["off"], "ms", times["off"]);
    printFigure("board_999_cut11_accessibility_on", times["on"], "ms", times["off"]);
}

} // namespace

void benchBoard()
{
    ShownGame game;
    benchLargeBoards(game);
    benchCutWithAccessibility(game);
    benchOrdinaryBoard(game);
}

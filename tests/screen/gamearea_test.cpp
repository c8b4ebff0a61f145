// The game area on the screens of a classroom (run at 1024 × 768 and at 800 × 600): the whole
// window fits, and what a pupil must see during a game and at its end is drawn whole, over
// nothing else: who plays at which level, "Écouter", "Terminer" away from "Vérifier", the end
// panel's message.

#include "shell/form1layout.h"
#include "support/gamefixture.h"
#include "support/window.h"

#include <QGraphicsView>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <memory>
#include <string_view>

namespace {

QRect boundsOf(const toolkit::Control *control)
{
    return {control->left(), control->top(), control->width(), control->height()};
}

// The controls of the game area shown now that a rectangle would overlap, by name: every
// windowed control and label of the client area, the covering panels when shown, not the
// report memo hidden under the gauge, nor the control itself.
QStringList overlapping(TForm1 &form, const char *name)
{
    const QRect bounds = boundsOf(form.find<toolkit::Control>(name));
    QStringList found;
    for (const toolkit::ControlSpec &row : form1Layout().controls) {
        auto *other = form.find<toolkit::Control>(row.name);
        if (*row.parent || row.unseen || !other || !other->visible() || std::string_view(row.name) == name)
            continue;
        if (boundsOf(other).intersects(bounds))
            found << QString::fromLatin1(row.name);
    }
    if (form.Dpanel->visible()
        && QRect(form.Dpanel->left(), form.Dpanel->top(), form.Dpanel->width(), form.Dpanel->height())
               .intersects(bounds))
        found << QStringLiteral("FPanel1");
    return found;
}

} // namespace

class GameAreaTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { fixture_.reset(); }
    void windowFitsTheScreen();
    void duringAGame_data();
    void duringAGame();
    void atTheEndOfAGame();

private:
    TForm1 &form() { return fixture_->form(); }
    std::unique_ptr<GameFixture> fixture_;
};

void GameAreaTest::init()
{
    fixture_ = std::make_unique<GameFixture>();
    form().fitScreen();
    form().centreOnScreen();
    form().show();
    QVERIFY(QTest::qWaitForWindowExposed(form().shownWidget()));
}

void GameAreaTest::windowFitsTheScreen()
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(screen.width() <= 1024); // else nothing here is tested
    QVERIFY(screen.contains(form().shownWidget()->frameGeometry()));
    auto *view = qobject_cast<QGraphicsView *>(form().shownWidget());
    QVERIFY(view);
    const QRect drawn = view->mapFromScene(QRectF(form().widget()->rect())).boundingRect();
    QVERIFY(view->viewport()->rect().adjusted(-1, -1, 1, 1).contains(drawn));
}

void GameAreaTest::duringAGame_data()
{
    QTest::addColumn<int>("activity"); // 0: the strips, 1: the number line
    QTest::addColumn<int>("level");
    QTest::newRow("strips, level 1") << 0 << 1;
    QTest::newRow("strips, level 10") << 0 << 10; // the longest instructions
    QTest::newRow("number line, with help") << 1 << 1;
}

// A game without time limit, where "Terminer" shows, played by a pupil with a long name.
void GameAreaTest::duringAGame()
{
    QFETCH(int, activity);
    QFETCH(int, level);
    const std::string pupil = "Marie-Éléonore";
    form().game.setTimeAllowance(engine::TimeAllowance::Unlimited);
    if (activity == 0) {
        support::startGame(form(), level, pupil);
    } else {
        support::writePupil(form(), pupil, level);
        support::choose(form(), pupil);
        form().find<toolkit::Button>("BitDroite")->click();
        form().commence->click();
        form().BitAide->click();
        QVERIFY(form().LAide->visible());
    }
    QVERIFY(form().Timer2->enabled() || form().BitTerminer->visible());
    form().fitLabels();

    const std::string caption = form().LJoueur->caption();
    QVERIFY2(caption.find("Tu es " + pupil + " et tu joues au niveau ") != std::string::npos, caption.c_str());
    QCOMPARE(caption, form().caption());
    for (const char *name : {"LJoueur", "BitEcouter", "BitTerminer", "Label1"}) {
        auto *control = form().find<toolkit::Control>(name);
        QVERIFY2(control->visible(), name);
        QVERIFY2(form().clientArea()->rect().contains(boundsOf(control)), name);
        const QStringList covered = overlapping(form(), name);
        QVERIFY2(covered.isEmpty() || (std::string_view(name) == "Label1" && covered == QStringList{"LAide"}),
                 qPrintable(QStringLiteral("%1 over %2").arg(QString::fromLatin1(name), covered.join(u' '))));
    }
    // "Terminer" ends the game: far from "Vérifier", which a pupil presses often.
    const QRect verify = form().BitBtn5->widget()->geometry().translated(form().Panel2->widget()->pos());
    const QRect finish = boundsOf(form().BitTerminer);
    QVERIFY(verify.top() - finish.bottom() >= 100 || finish.top() - verify.bottom() >= 100);
}

void GameAreaTest::atTheEndOfAGame()
{
    support::startGame(form(), 1);
    support::runOutTheClock(form());
    QVERIFY(form().Fini->visible());
    form().fitLabels();
    const QRect message = boundsOf(form().Label4);
    QVERIFY(QRect(QPoint(0, 0), form().Fini->widget()->size()).contains(message));
    for (toolkit::Button *button : {form().BitBtn2, form().BitBtn3, form().BitBtn4})
        QVERIFY(!boundsOf(button).intersects(message));
}

QTEST_MAIN(GameAreaTest)
#include "gamearea_test.moc"

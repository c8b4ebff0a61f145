// The screens and the moves between them: the end-of-game buttons, learning mode and every
// menu entry, on the real main window with input given as a user gives it.

#include "shelltest.h"

#include "shell/form2.h"
#include "version.h"

#include <QMenu>
#include <QMenuBar>

#include <memory>

using namespace shelltest;

namespace {

const QString pupil = QStringLiteral("Léa");

} // namespace

class ScreensTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void menuMoves_data();
    void menuMoves();
    void leavingEarlyRecordsOnce_data();
    void leavingEarlyRecordsOnce();
    void changingPlayerDuringAGameStopsItAndClearsTheBoard();
    void learningModeHasNoClockNoJudgingUntilJouer();
    void aboutBoxNamesTheProject();
    void displaySubmenuCannotBeOpened();
    void backdropCommands();

private:
    TForm1 &form() { return fixture_->form(); }
    void choosePupil(int level);
    void reach(const QString &screen);
    void perform(const QString &event);

    std::unique_ptr<GameFixture> fixture_;
};

void ScreensTest::init()
{
    fixture_ = std::make_unique<GameFixture>();
    form().show();
    QVERIFY(QTest::qWaitForWindowExposed(form().widget()));
}

void ScreensTest::cleanup() { fixture_.reset(); }

// The pupil's name picked in the list, as ComboBox1 reports a pick.
void ScreensTest::choosePupil(int level)
{
    writePupil(*fixture_, pupil, level);
    form().ComboBox1->setText(pupil.toStdString());
    form().ComboBox1Change(form().ComboBox1);
    QCOMPARE(form().game.pupil().name, pupil.toStdString());
}

// Leads the window to a screen the way a pupil does. A game under way has won 3 points; the
// end-of-game screen is reached by the clock, which records those points.
void ScreensTest::reach(const QString &screen)
{
    choosePupil(1);
    if (screen == QLatin1String("welcome"))
        return;
    if (screen == QLatin1String("learning")) {
        clickOn(form(), form().BitBtn12);
        return;
    }
    clickOn(form(), form().BitBtn1); // "Jouer"
    if (screen == QLatin1String("ready"))
        return;
    clickOn(form(), form().commence);
    support::scorePoints(form(), 3);
    clickOn(form(), form().BitBtn6); // "Bande unité": a board to clear
    QVERIFY(form().find("FPanel1"));
    if (screen == QLatin1String("playing"))
        return;
    tickWhileRunning(form().Timer2, 100);
    QCOMPARE(screenOf(form()), QStringLiteral("end of game"));
}

void ScreensTest::perform(const QString &event)
{
    const std::string name = event.toStdString();
    if (event == QLatin1String("Enter"))
        QTest::keyClick(form().widget()->windowHandle(), Qt::Key_Return);
    else if (event == QLatin1String("close"))
        form().close();
    else if (auto *item = form().find<toolkit::MenuItem>(name))
        choose(item);
    else if (auto *button = form().find<toolkit::Button>(name))
        clickOn(form(), button);
    else
        QFAIL(qPrintable(QStringLiteral("no such control: ") + event));
}

void ScreensTest::menuMoves_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("event"); // a control's name, "Enter" or "close"
    QTest::addColumn<QString>("to"); // empty when the program ends
    QTest::addColumn<int>("recorded"); // result lines the event adds to the pupil's file
    QTest::addColumn<int>("level");

    // clang-format off
    QTest::newRow("Jouer") << "welcome" << "BitBtn1" << "ready" << 0 << 1;
    QTest::newRow("Commencer by Enter") << "ready" << "Enter" << "playing" << 0 << 1;
    QTest::newRow("Mode apprentissage") << "welcome" << "BitBtn12" << "learning" << 0 << 1;
    QTest::newRow("Continuer") << "end of game" << "BitBtn2" << "ready" << 0 << 1;
    QTest::newRow("Autre joueur") << "end of game" << "BitBtn3" << "welcome" << 0 << 1;
    QTest::newRow("Quitter on the panel") << "end of game" << "BitBtn4" << "" << 0 << 1;

    QTest::newRow("Changer de joueur on welcome") << "welcome" << "MenuItem6" << "welcome" << 0 << 1;
    QTest::newRow("Changer de joueur when ready") << "ready" << "MenuItem6" << "welcome" << 0 << 1;
    QTest::newRow("Changer de joueur while playing") << "playing" << "MenuItem6" << "welcome" << 1 << 1;
    QTest::newRow("Changer de joueur in learning") << "learning" << "MenuItem6" << "welcome" << 0 << 1;
    QTest::newRow("Changer de joueur on end of game does nothing") << "end of game" << "MenuItem6" << "end of game" << 0 << 1;

    QTest::newRow("Quitter in the menu while playing saves") << "playing" << "MenuItem4" << "" << 1 << 1;
    QTest::newRow("Quitter in the menu on welcome") << "welcome" << "MenuItem4" << "" << 0 << 1;
    QTest::newRow("closing the window while playing saves") << "playing" << "close" << "playing" << 1 << 1;

    QTest::newRow("Niveau suivant while playing") << "playing" << "MenuItem7" << "ready" << 1 << 2;
    QTest::newRow("Niveau suivant when ready") << "ready" << "MenuItem7" << "ready" << 0 << 2;
    QTest::newRow("Niveau suivant on end of game") << "end of game" << "MenuItem7" << "ready" << 0 << 2;
    QTest::newRow("Niveau suivant in learning") << "learning" << "MenuItem7" << "ready" << 0 << 2;
    QTest::newRow("Niveau suivant on welcome does nothing") << "welcome" << "MenuItem7" << "welcome" << 0 << 1;
    QTest::newRow("Niveau précédent at level 1 while playing goes on") << "playing" << "MenuItem5" << "playing" << 0 << 1;
    QTest::newRow("Niveau précédent at level 1 on end of game keeps the panel") << "end of game" << "MenuItem5" << "end of game" << 0 << 1;

    QTest::newRow("Information while playing") << "playing" << "MenuItem1" << "playing" << 0 << 1;
    QTest::newRow("A propos while playing") << "playing" << "MenuItem2" << "playing" << 0 << 1;
    // clang-format on
}

void ScreensTest::menuMoves()
{
    QFETCH(QString, from);
    QFETCH(QString, event);
    QFETCH(QString, to);
    QFETCH(int, recorded);
    QFETCH(int, level);

    reach(from);
    QCOMPARE(screenOf(form()), from);
    const qsizetype linesBefore = resultLines(*fixture_, pupil).size();

    perform(event);

    QCOMPARE(fixture_->boxes().endRequests, to.isEmpty() ? 1 : 0);
    if (!to.isEmpty())
        QCOMPARE(screenOf(form()), to);
    QCOMPARE(resultLines(*fixture_, pupil).size(), linesBefore + recorded);
    QCOMPARE(form().game.current().level, level);
    QVERIFY(fixture_->boxes().errors.empty());
}

void ScreensTest::leavingEarlyRecordsOnce_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<int>("level");

    QTest::newRow("Niveau précédent") << "MenuItem5" << 2;
    QTest::newRow("Niveau suivant") << "MenuItem7" << 1;
    QTest::newRow("Changer de joueur") << "MenuItem6" << 1;
    QTest::newRow("Quitter") << "MenuItem4" << 1;
    QTest::newRow("closing the window") << "close" << 1;
}

// Whatever way the pupil leaves a game with points, the game is in the file once, with the
// level it was played at, however many ways of leaving follow.
void ScreensTest::leavingEarlyRecordsOnce()
{
    QFETCH(QString, event);
    QFETCH(int, level);

    choosePupil(level);
    clickOn(form(), form().BitBtn1);
    clickOn(form(), form().commence);
    support::scorePoints(form(), 3);

    perform(event);
    perform(QStringLiteral("MenuItem6"));
    perform(QStringLiteral("MenuItem4"));
    perform(QStringLiteral("close"));

    const QStringList results = resultLines(*fixture_, pupil);
    QCOMPARE(results.size(), 1);
    QVERIFY2(results.first().endsWith(QStringLiteral(" -> Niveau %1 - Fractionner une unité : 3 point(s).").arg(level)),
             qPrintable(results.first()));
}

void ScreensTest::changingPlayerDuringAGameStopsItAndClearsTheBoard()
{
    reach(QStringLiteral("playing"));
    support::verifyRightAnswer(form()); // the pause after a right answer runs
    QVERIFY(form().Timer3->enabled());
    QVERIFY(form().BitBtn5->enabled());

    choose(form().MenuItem6);

    QVERIFY(!form().Timer2->enabled());
    QVERIFY(!form().Timer3->enabled());
    QVERIFY(!form().BitBtn5->enabled());
    QVERIFY(!form().Dpanel->visible());
    QCOMPARE(form().game.board().size(), 0);
    QVERIFY(!form().commence->visible());
    QVERIFY(!form().Fini->visible());
    QCOMPARE(form().game.current().score, 0);
}

void ScreensTest::learningModeHasNoClockNoJudgingUntilJouer()
{
    reach(QStringLiteral("learning"));
    QCOMPARE(form().Label1->caption(), std::string("Mode apprentissage."));
    QVERIFY(!form().BitBtn5->visible());
    QVERIFY(!form().commence->visible());
    QVERIFY(form().BitBtn6->enabled());

    // The board, the cutting and the report work; nothing runs the clock or judges.
    clickOn(form(), form().BitBtn6);
    QCOMPARE(form().game.board().size(), 1);
    clickWindowAt(form(), form().Dpanel->widget()->mapTo(form().widget(), support::pieceMiddle(form(), 1)));
    clickOn(form(), form().BitBtn8); // "Coupe en 3"
    QCOMPARE(form().game.board().size(), 4);
    QVERIFY(!form().Timer2->enabled());
    QCOMPARE(form().game.current().score, 0);
    QVERIFY(fixture_->boxes().messages.empty());

    // A level menu leads to a game, "Vérifier" shown; so does "Jouer" with a name picked again.
    choose(form().MenuItem7);
    QCOMPARE(screenOf(form()), QStringLiteral("ready"));
    QVERIFY(form().BitBtn5->visible());
    choose(form().MenuItem6);
    choosePupil(1); // "Jouer" waits for a name picked again
    clickOn(form(), form().BitBtn1);
    QVERIFY(form().BitBtn5->visible());
}

void ScreensTest::aboutBoxNamesTheProject()
{
    choose(form().MenuItem2);

    QCOMPARE(fixture_->boxes().messages.size(), std::size_t(1));
    const QStringList lines = QString::fromStdString(fixture_->boxes().messages.front()).split(QLatin1Char('\r'));
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines[0].contains(QStringLiteral("Fractions")));
    QVERIFY(lines[0].contains(QStringLiteral("Version " FRACTIONS_VERSION ", licence GNU GPL")));
    QVERIFY(!lines[1].isEmpty());
    QVERIFY(!lines[1].contains(QLatin1Char('@')));
}

// "Affichage" is greyed: hovering or clicking it in the open "Fichier" menu opens nothing,
// so the backdrop cannot be shown.
void ScreensTest::displaySubmenuCannotBeOpened()
{
    TForm2 backdrop;
    QMenuBar *bar = form().menuBar();
    QMenu *file = form().MenuItem3->submenu();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(form().MenuItem3->action()).center());
    QTRY_VERIFY(file->isVisible());

    const QPoint display = file->actionGeometry(form().MenuItem8->action()).center();
    QTest::mouseMove(file, display);
    QTest::mouseClick(file, Qt::LeftButton, {}, display);

    QVERIFY(!form().MenuItem8->enabled());
    QVERIFY(!form().MenuItem8->submenu()->isVisible());
    QVERIFY(!backdrop.visible());
    file->close();
}

// The commands of the disabled submenu, run directly: they show and hide the backdrop.
void ScreensTest::backdropCommands()
{
    form().MenuItem9Click(form().MenuItem9); // no backdrop yet: nothing to show
    TForm2 backdrop;

    form().MenuItem9Click(form().MenuItem9);
    QVERIFY(backdrop.visible());

    form().MenuItem10Click(form().MenuItem10);
    QVERIFY(!backdrop.visible());
    QVERIFY(form().visible());
    QVERIFY(!form().widget()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

QTEST_MAIN(ScreensTest)
#include "screens_test.moc"

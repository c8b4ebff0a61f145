// The class's time in the window: the welcome panel and the About box say it when it is not the
// normal one, the game clock runs slower, and without clock "Terminer" ends the game.

#include "shelltest.h"

#include <memory>

using namespace shelltest;

// Runs the main window under each time allowance and checks the captions, the timer intervals and
// the way a game ends. Qt Test calls init and cleanup around each data row as well as each plain
// test, so an allowance set in one case cannot reach the next. Every test sets the allowance
// before a game starts, plays through the support helpers, then reads the controls, the recorded
// boxes and the pupil's file. The enum is registered as a metatype because the data table stores
// it in a column that QFETCH reads back.
Q_DECLARE_METATYPE(engine::TimeAllowance)

class TimeAllowanceTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void noticeShown_data();
    void noticeShown();
    void slowerClock();
    void terminerEndsAGameWithoutClock();

private:
    TForm1 &form() { return fixture_->form(); }
    std::unique_ptr<GameFixture> fixture_;
};

void TimeAllowanceTest::init()
{
    fixture_ = std::make_unique<GameFixture>();
    form().show();
    // Clicks are sent to the native window handle, so the window has to be on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(form().widget()));
}

void TimeAllowanceTest::cleanup() { fixture_.reset(); }

void TimeAllowanceTest::noticeShown_data()
{
    QTest::addColumn<engine::TimeAllowance>("allowance");
    QTest::addColumn<QString>("notice"); // empty: nothing said

    using engine::TimeAllowance;
    QTest::newRow("normal") << TimeAllowance::Normal << "";
    QTest::newRow("x2") << TimeAllowance::Double << "Temps : deux fois plus lent";
    QTest::newRow("x3") << TimeAllowance::Triple << "Temps : trois fois plus lent";
    QTest::newRow("no limit") << TimeAllowance::Unlimited << "Temps : sans limite";
}

void TimeAllowanceTest::noticeShown()
{
    QFETCH(engine::TimeAllowance, allowance);
    QFETCH(QString, notice);
    // The window is already shown here, so the welcome caption has to follow a change made after
    // it was built.
    form().setTimeAllowance(allowance);

    const QStringList welcome = QString::fromStdString(form().Label3->caption()).split(QLatin1Char('\r'));
    // The caption's lines are separated by CR: two for the normal time, and the notice as a third
    // otherwise.
    QCOMPARE(welcome.size(), notice.isEmpty() ? 2 : 3);
    QVERIFY(welcome[0].startsWith(QStringLiteral("Nombre de niveaux disponibles")));
    if (!notice.isEmpty())
        QCOMPARE(welcome.last(), notice);
    // Within the welcome panel's pink area.
    QVERIFY(form().Label3->visible());
    // Compares bottom edges, since the extra notice line makes the text taller.
    QVERIFY(form().Label3->top() + form().Label3->height() <= form().Shape2->top() + form().Shape2->height());

    choose(form().MenuItem2);
    QCOMPARE(fixture_->boxes().messages.size(), std::size_t(1));
    const QStringList about = QString::fromStdString(fixture_->boxes().messages.front()).split(QLatin1Char('\r'));
    QCOMPARE(about.size(), notice.isEmpty() ? 2 : 3);
    QVERIFY(about[0].contains(QStringLiteral("Fractions")));
    if (!notice.isEmpty())
        QCOMPARE(about.last(), notice);
}

// Each step two times longer from "Commencer", after a mistake too; the pause keeps its pace.
void TimeAllowanceTest::slowerClock()
{
    form().setTimeAllowance(engine::TimeAllowance::Double);
    support::startGame(form(), 1);
    QVERIFY(form().Timer2->enabled());
    QCOMPARE(form().Timer2->interval(), 4000);
    QVERIFY(!form().BitTerminer->visible());
    support::newBoard(form(), "2");
    form().BitBtn5->click();
    // The wrong answer, two strips, lengthens the step from 4000 to 4500; both are doubled values.
    QCOMPARE(form().Timer2->interval(), 4500);
    support::verifyRightAnswer(form());
    QVERIFY(form().Timer3->enabled());
    QCOMPARE(form().Timer3->interval(), 100);
    // The limit of 200 is above the expected 100, so a result of 100 proves the clock stopped by
    // itself: the game keeps its number of ticks and only their spacing grows.
    QCOMPARE(tickWhileRunning(form().Timer2, 200), 100);
    QCOMPARE(screenOf(form()), QStringLiteral("end of game"));
}

void TimeAllowanceTest::terminerEndsAGameWithoutClock()
{
    form().setTimeAllowance(engine::TimeAllowance::Unlimited);
    support::startGame(form(), 1);
    QVERIFY(!form().Timer2->enabled());
    QVERIFY(form().BitTerminer->visible());
    support::scorePoints(form(), 2);
    QCOMPARE(form().game.view().progression, 20);
    QVERIFY(!form().Fini->visible());

    // Asked first: "Non" goes on playing.
    fixture_->boxes().answerYes = false;
    clickOn(form(), form().BitTerminer);
    // Comparing the whole list also checks that one click asks exactly one question.
    QCOMPARE(fixture_->boxes().questions, std::vector<std::string>{"Terminer la partie ?"});
    QVERIFY(form().BitTerminer->visible() && !form().Fini->visible());
    fixture_->boxes().answerYes = true;
    clickOn(form(), form().BitTerminer);
    QCOMPARE(fixture_->boxes().messages.back(), std::string("C'est fini pour cette fois."));
    QCOMPARE(screenOf(form()), QStringLiteral("end of game"));
    QVERIFY(!form().BitTerminer->visible());
    QCOMPARE(resultLines(*fixture_, QStringLiteral("Léa")).size(), 1);

    // "Continuer": the next game has no clock either.
    clickOn(form(), form().BitBtn2);
    // The button stays hidden on the ready screen and returns only once "commence" is clicked.
    QVERIFY(!form().BitTerminer->visible());
    clickOn(form(), form().commence);
    QVERIFY(form().BitTerminer->visible());
    QVERIFY(!form().Timer2->enabled());
    // Still the first game's line alone: starting another game records nothing.
    QCOMPARE(resultLines(*fixture_, QStringLiteral("Léa")).size(), 1);
}

QTEST_MAIN(TimeAllowanceTest)
#include "timeallowance_test.moc"

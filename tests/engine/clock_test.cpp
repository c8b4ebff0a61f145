// The game clock: 100 steps a game and its end once, the slowdown after each wrong answer,
// the pause after a right one, the class's time allowance, and the geometry of the progress
// gauge.

#include "engine/game.h"
#include "shell/gauge.h"

#include <QTest>

// Drives engine::Game directly, without a window or a running timer: the tests call its steps,
// mistakes, answers and pause ticks themselves and read back its fields. The level and the
// allowance are set before setUp(), which fixes the step interval from them; mistake() then
// lengthens that interval until the next setUp(). The gauge is covered in two halves, first the
// percentage the game reports, then the pixels computed from a percentage. The metatype
// declaration lets TimeAllowance be a column of the data tables.
Q_DECLARE_METATYPE(engine::TimeAllowance)

class ClockTest : public QObject
{
    Q_OBJECT

private slots:
    void hundredStepsEndAGameOnce();
    void mistakesSlowEveryLaterStep_data();
    void mistakesSlowEveryLaterStep();
    void pauseLastsFiveTicks();
    void timeAllowance_data();
    void timeAllowance();
    void gaugeWithoutClock_data();
    void gaugeWithoutClock();
    void gauge_data();
    void gauge();
};

// Plays two games on one Game object, so that the second round shows restart() bringing back a
// full hundred steps.
void ClockTest::hundredStepsEndAGameOnce()
{
    engine::Game game;
    game.setUp();
    for (int played = 1; played <= 2; ++played) {
        for (int step = 1; step < 100; ++step) {
            QCOMPARE(game.step(), engine::Game::Step::Going);
            QCOMPARE(game.progression, step);
        }
        // After 99 steps the running game is not counted yet: 0 games ended in the first round, 1
        // in the second.
        QCOMPARE(game.gamesEnded, played - 1);
        QCOMPARE(game.step(), engine::Game::Step::Over);
        QCOMPARE(game.progression, 100);
        QCOMPARE(game.gamesEnded, played);
        // A step after the end (the window stops its clock first) ends nothing more.
        QCOMPARE(game.step(), engine::Game::Step::Going);
        QCOMPARE(game.gamesEnded, played);
        // Puts the progression back to 0 but keeps gamesEnded, which the second round expects to
        // go from 1 to 2.
        game.restart();
        QCOMPARE(game.progression, 0);
    }
}

void ClockTest::mistakesSlowEveryLaterStep_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("mistakes");
    QTest::addColumn<int>("interval");
    // Each mistake adds 250 to the level's interval: 2000 + 250 = 2250 at level 1, and 5000 + 3 *
    // 250 = 5750 at level 10.
    QTest::newRow("level 1, one mistake") << 1 << 1 << 2250;
    QTest::newRow("level 1, two mistakes") << 1 << 2 << 2500;
    QTest::newRow("level 10, three mistakes") << 10 << 3 << 5750;
}

void ClockTest::mistakesSlowEveryLaterStep()
{
    QFETCH(int, level);
    QFETCH(int, mistakes);
    QFETCH(int, interval);
    engine::Game game;
    game.level = level;
    const int levelInterval = game.setUp().stepInterval;
    for (int m = 0; m < mistakes; ++m) {
        // Set by hand, as no answer is judged here; otherwise the check after mistake() could pass
        // without mistake() clearing anything.
        game.judging = true;
        game.mistake();
        QVERIFY(!game.judging); // the pupil may try again
    }
    QCOMPARE(game.stepInterval, interval);
    // The next game runs at the level's pace again.
    game.setUp();
    QCOMPARE(game.stepInterval, levelInterval);
}

void ClockTest::pauseLastsFiveTicks()
{
    engine::Game game;
    game.setUp();
    // Two pieces are asked, which makes the answer judged below a right one.
    game.exercise.pieces = 2;
    // The second answer checks that the tick count starts afresh once a pause has run out.
    for (int answer = 0; answer < 2; ++answer) {
        QVERIFY(game.judge({2, 1}, 1, 0, 0).right);
        // Ticks 1 to 4 report the pause as still running; the fifth reports its end.
        for (int tick = 1; tick < 5; ++tick)
            QVERIFY(!game.pauseTick());
        QVERIFY(game.pauseTick());
    }
}

// A slower clock lengthens every step, the slowdown of each mistake included, so that a game
// lasts exactly two or three times as long.
void ClockTest::timeAllowance_data()
{
    QTest::addColumn<engine::TimeAllowance>("allowance");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("mistakes");
    QTest::addColumn<int>("interval");
    QTest::addColumn<bool>("timed");

    using engine::TimeAllowance;
    QTest::newRow("normal, level 1") << TimeAllowance::Normal << 1 << 0 << 2000 << true;
    QTest::newRow("normal, level 1, one mistake") << TimeAllowance::Normal << 1 << 1 << 2250 << true;
    QTest::newRow("x2, level 1") << TimeAllowance::Double << 1 << 0 << 4000 << true;
    // The factor applies to the sum, not to the level's interval alone: 2 * (2000 + 250) = 4500,
    // where doubling only the 2000 would give 4250.
    QTest::newRow("x2, level 1, one mistake") << TimeAllowance::Double << 1 << 1 << 4500 << true;
    QTest::newRow("x2, level 10") << TimeAllowance::Double << 10 << 0 << 10000 << true;
    QTest::newRow("x3, level 1") << TimeAllowance::Triple << 1 << 0 << 6000 << true;
    // Level 5 runs at 3500, so 3 * (3500 + 2 * 250) = 12000.
    QTest::newRow("x3, level 5, two mistakes") << TimeAllowance::Triple << 5 << 2 << 12000 << true;
    QTest::newRow("x3, level 10") << TimeAllowance::Triple << 10 << 0 << 15000 << true;
    // Without a limit the interval keeps the level's normal value; it is timed() that tells there
    // is no clock.
    QTest::newRow("no limit") << TimeAllowance::Unlimited << 1 << 0 << 2000 << false;
}

void ClockTest::timeAllowance()
{
    QFETCH(engine::TimeAllowance, allowance);
    QFETCH(int, level);
    QFETCH(int, mistakes);
    QFETCH(int, interval);
    QFETCH(bool, timed);
    engine::Game game;
    game.allowance = allowance;
    game.level = level;
    game.setUp();
    for (int m = 0; m < mistakes; ++m)
        game.mistake();
    QCOMPARE(game.stepInterval, interval);
    QCOMPARE(game.timed(), timed);
    // The allowance changed between games applies from the next set-up.
    game.allowance = engine::TimeAllowance::Normal;
    // Drops both the multiplier and the mistakes made so far, so the interval is the bare one of
    // the level table.
    game.setUp();
    QCOMPARE(game.stepInterval, engine::levelRow(level).stepInterval);
}

// Without clock the gauge fills with the points toward the pass mark; with one, with the steps.
void ClockTest::gaugeWithoutClock_data()
{
    QTest::addColumn<engine::TimeAllowance>("allowance");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("progress");

    using engine::TimeAllowance;
    QTest::newRow("no limit, no point") << TimeAllowance::Unlimited << 0 << 0 << 0;
    // The pass mark is 10 points here, so one point is worth 10 percent.
    QTest::newRow("no limit, 1 point") << TimeAllowance::Unlimited << 0 << 1 << 10;
    QTest::newRow("no limit, 7 points") << TimeAllowance::Unlimited << 0 << 7 << 70;
    QTest::newRow("no limit, the pass mark") << TimeAllowance::Unlimited << 0 << 10 << 100;
    // 14 points would make 140 percent; the progress stops at 100.
    QTest::newRow("no limit, past the pass mark") << TimeAllowance::Unlimited << 0 << 14 << 100;
    QTest::newRow("x2, steps not points") << TimeAllowance::Double << 30 << 7 << 30;
}

void ClockTest::gaugeWithoutClock()
{
    QFETCH(engine::TimeAllowance, allowance);
    QFETCH(int, steps);
    QFETCH(int, points);
    QFETCH(int, progress);
    engine::Game game;
    game.allowance = allowance;
    game.setUp();
    for (int step = 0; step < steps; ++step)
        game.step();
    // Written straight into the field after the steps, so that points and steps differ and the row
    // shows which of them the gauge follows.
    game.score = points;
    QCOMPARE(game.gaugeProgress(), progress);
}

void ClockTest::gauge_data()
{
    QTest::addColumn<int>("progress");
    QTest::addColumn<int>("top");
    // The top is 343 + 2 - (343 * p) div 100, rounding down inside the division: p = 1 gives 345 -
    // 3 = 342, p = 99 gives 345 - 339 = 6. The bar's bottom is at 341, so the tops 345 and 342 lie
    // below it.
    QTest::newRow("p = 0: below the bottom, nothing drawn") << 0 << 345;
    QTest::newRow("p = 1: below the bottom, nothing drawn") << 1 << 342;
    QTest::newRow("p = 2: outline only") << 2 << 339;
    QTest::newRow("p = 50") << 50 << 174;
    QTest::newRow("p = 99") << 99 << 6;
    QTest::newRow("p = 100: full") << 100 << 2;
}

void ClockTest::gauge()
{
    QFETCH(int, progress);
    QFETCH(int, top);
    // A gauge 120 wide and 343 high; the bar stays 2 pixels inside the frame, hence 118 and 341
    // below, and only its top moves with the progress.
    const drawing::GaugeGeometry drawn = drawing::gaugeGeometry(120, 343, progress);
    QCOMPARE(drawn.frame.left, 0);
    QCOMPARE(drawn.frame.top, 0);
    QCOMPARE(drawn.frame.right, 120);
    QCOMPARE(drawn.frame.bottom, 343);
    QCOMPARE(drawn.bar.left, 2);
    QCOMPARE(drawn.bar.top, top);
    QCOMPARE(drawn.bar.right, 118);
    QCOMPARE(drawn.bar.bottom, 341);
}

QTEST_APPLESS_MAIN(ClockTest)
#include "clock_test.moc"

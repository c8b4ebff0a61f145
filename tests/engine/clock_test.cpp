// The game clock: 100 steps a game and its end once, the slowdown after each wrong answer,
// the pause after a right one, and the geometry of the progress gauge.

#include "engine/game.h"
#include "engine/gauge.h"

#include <QTest>

class ClockTest : public QObject
{
    Q_OBJECT

private slots:
    void hundredStepsEndAGameOnce();
    void mistakesSlowEveryLaterStep_data();
    void mistakesSlowEveryLaterStep();
    void pauseLastsFiveTicks();
    void gauge_data();
    void gauge();
};

void ClockTest::hundredStepsEndAGameOnce()
{
    engine::Game game;
    game.setUp();
    for (int played = 1; played <= 2; ++played) {
        for (int step = 1; step < 100; ++step) {
            QCOMPARE(game.step(), engine::Game::Step::Going);
            QCOMPARE(game.progression, step);
        }
        QCOMPARE(game.gamesEnded, played - 1);
        QCOMPARE(game.step(), engine::Game::Step::Over);
        QCOMPARE(game.progression, 100);
        QCOMPARE(game.gamesEnded, played);
        // A step after the end (the window stops its clock first) ends nothing more.
        QCOMPARE(game.step(), engine::Game::Step::Going);
        QCOMPARE(game.gamesEnded, played);
        game.restart();
        QCOMPARE(game.progression, 0);
    }
}

void ClockTest::mistakesSlowEveryLaterStep_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("mistakes");
    QTest::addColumn<int>("interval");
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
    game.exercise.pieces = 2;
    for (int answer = 0; answer < 2; ++answer) {
        QVERIFY(game.judge({2, 1}, 1, 0, 0).right);
        for (int tick = 1; tick < 5; ++tick)
            QVERIFY(!game.pauseTick());
        QVERIFY(game.pauseTick());
    }
}

void ClockTest::gauge_data()
{
    QTest::addColumn<int>("progress");
    QTest::addColumn<int>("top");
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
    const engine::GaugeGeometry drawn = engine::gaugeGeometry(120, 343, progress);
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

// The level table, the level actually played, and the set-up and restart of a game.

#include "engine/stripsgame.h"

#include <QTest>

// Tests the level table and the game's own state without a window; levels_window_test.cpp checks
// what is shown of them.
class LevelsTest : public QObject
{
    Q_OBJECT

private slots:
    void levelSetUp_data();
    void levelSetUp();
    void setUpAndRestartStartAfresh();
};

// A stored level outside 1 to 10 is brought to the nearer end: 11 is played as 10, and -7 as 1.
// The columns first and last bound the exercise numbers of the level.
void LevelsTest::levelSetUp_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("played");
    QTest::addColumn<int>("activity");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<bool>("counterShown");
    QTest::newRow("level 1") << 1 << 1 << 1 << 2000 << 1 << 5 << false;
    QTest::newRow("level 3") << 3 << 3 << 1 << 3000 << 1 << 37 << true;
    QTest::newRow("level 5") << 5 << 5 << 1 << 3500 << 21 << 57 << true;
    // The counter flag is false in the rows of activity 2, yet the window shows the counter at
    // those levels too.
    QTest::newRow("level 6") << 6 << 6 << 2 << 3000 << 1 << 5 << false;
    QTest::newRow("level 10") << 10 << 10 << 2 << 5000 << 21 << 57 << false;
    QTest::newRow("level 11 is played as 10") << 11 << 10 << 2 << 5000 << 21 << 57 << false;
    QTest::newRow("level 0 is played as 1") << 0 << 1 << 1 << 2000 << 1 << 5 << false;
    QTest::newRow("level -7 is played as 1") << -7 << 1 << 1 << 2000 << 1 << 5 << false;
}

void LevelsTest::levelSetUp()
{
    QFETCH(int, stored);
    QFETCH(int, played);
    QFETCH(int, activity);
    QFETCH(int, interval);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(bool, counterShown);

    QCOMPARE(engine::playedLevel(stored), played);
    // Addresses are compared, so levelRow() must return the table's own row and not a copy. Levels
    // count from 1 and the table from 0: stored 11 is played as 10, at index 9.
    QCOMPARE(&engine::levelRow(stored), &engine::levels[std::size_t(played - 1)]);

    engine::StripsGame game;
    game.level = stored;
    const engine::Level &row = game.setUp();
    // setUp() also corrects the level kept in the game, so later code reads the played level.
    QCOMPARE(game.level, played);
    QCOMPARE(game.activity, activity);
    QCOMPARE(game.stepInterval, interval);
    QCOMPARE(row.activity, activity);
    QCOMPARE(row.stepInterval, interval);
    QCOMPARE(row.exerciseMin, first);
    QCOMPARE(row.exerciseMax, last);
    QCOMPARE(row.counterShown, counterShown);
}

void LevelsTest::setUpAndRestartStartAfresh()
{
    engine::StripsGame game;
    // Gives each field a value that differs from its fresh one, so that a field left alone by the
    // reset shows up.
    auto dirty = [&game] {
        game.score = 7;
        game.progression = 42;
        game.memory.recent.fill(3);
        game.memory.rank = 6;
        game.memory.lastNumerator = 4;
        game.memory.numeratorBeforeLast = 2;
        game.stepInterval = 2750; // slowed down by wrong answers
        game.gamesEnded = 5;
    };
    // A failing QCOMPARE returns from this lambda only; the test is marked as failed, but its
    // caller goes on.
    const auto checkAfresh = [&game] {
        QCOMPARE(game.score, 0);
        QCOMPARE(game.progression, 0);
        QCOMPARE(game.memory.recent, (std::array<int, 11>{}));
        QCOMPARE(game.memory.rank, 1);
        // The numerators are remembered from one game to the next, and so is the count of games.
        QCOMPARE(game.memory.lastNumerator, 4);
        QCOMPARE(game.memory.numeratorBeforeLast, 2);
        QCOMPARE(game.gamesEnded, 5);
    };

    game.level = 1;
    dirty();
    game.setUp();
    checkAfresh();
    QCOMPARE(game.stepInterval, 2000); // the level's pace again

    // Dirtied again because setUp() has just cleaned the game, and restart() would otherwise have
    // nothing to reset.
    dirty();
    game.restart();
    checkAfresh();
}

QTEST_APPLESS_MAIN(LevelsTest)
#include "levels_test.moc"

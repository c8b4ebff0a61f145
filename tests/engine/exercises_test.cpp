// Drawing exercises: the exercise table, the ring of recent exercises and its cursor, the
// weighting of the draw by the tick count, the numerators of activity 2 and the instructions.

#include "engine/draw.h"
#include "engine/exercisetable.h"
#include "engine/stripsgame.h"

#include <QTest>

#include <cmath>
#include <map>
#include <random>
#include <vector>

namespace {

// A level whose range leaves `row` as the only exercise the next draw can pick.
engine::Level onlyRow(int activity, int row, engine::DrawMemory &memory)
{
    // The range given below is row to row + 3, and three of those four rows are entered as recent.
    // For row 21 the range is 21 to 24 with 22, 23 and 24 taken, so 21 is left whatever the seed.
    // The zeros match no row of the range.
    memory.recent = {0, 0, row + 1, row + 2, row + 3};
    // The draw is then recorded in slot 1, which instruction() checks.
    memory.rank = 1;
    return {activity, 2000, row, row + 3, false};
}

} // namespace

// The tests share no state: each one that draws makes its own seeded generator and its own memory
// or game, so they can run in any order.
class ExercisesTest : public QObject
{
    Q_OBJECT

private slots:
    void tableRowsAreCutsOfOneStrip();
    // Qt Test calls the slot ending in _data first, then runs the slot of the same name once for
    // each row it added.
    void ringCursor_data();
    void ringCursor();
    void recentExercisesAreNotDrawnAgain_data();
    void recentExercisesAreNotDrawnAgain();
    void tickCountIsDrawnTwiceAsOften_data();
    void tickCountIsDrawnTwiceAsOften();
    void numeratorsAcrossGames();
    void instruction_data();
    void instruction();
};

void ExercisesTest::tableRowsAreCutsOfOneStrip()
{
    using engine::exerciseTable;
    QCOMPARE(exerciseTable[0].numerator, 0);
    QCOMPARE(exerciseTable[0].denominator, 0);
    std::map<int, std::vector<int>> rowsOf;
    for (int row = 1; row <= 57; ++row) {
        QCOMPARE(exerciseTable[std::size_t(row)].numerator, 1);
        // Dividing out 2, 3, 5, 7 and 11 must leave 1. For 110 the rest goes 110, 55, 11, 1; a
        // factor of 13 would stay and fail the row.
        int rest = exerciseTable[std::size_t(row)].denominator;
        for (int factor : {2, 3, 5, 7, 11})
            while (rest % factor == 0)
                rest /= factor;
        QVERIFY2(rest == 1, qPrintable(QStringLiteral("row %1").arg(row)));
        // Rows are visited in rising order, so each list is already sorted as the expected map
        // needs it.
        rowsOf[exerciseTable[std::size_t(row)].denominator].push_back(row);
    }
    // Rows 1 to 37 are all different; the later rows repeat exactly these.
    std::map<int, std::vector<int>> repeated;
    for (const auto &[denominator, rows] : rowsOf)
        if (rows.size() > 1)
            repeated[denominator] = rows;
    // Nine rows share a denominator with an earlier row, so the 57 rows hold 48 different
    // denominators. Changing one denominator in the table can add or remove an entry here.
    const std::map<int, std::vector<int>> expected{
        {3, {2, 45}}, {4, {6, 40, 57}}, {5, {3, 49}},   {8, {8, 41}},
        {9, {9, 46}}, {25, {16, 50}},   {27, {32, 47}}, {75, {36, 51}},
    };
    QCOMPARE(repeated, expected);
    QCOMPARE(exerciseTable[20].denominator, 77);
    QCOMPARE(exerciseTable[31].denominator, 110);
    QCOMPARE(exerciseTable[52].denominator, 100);
}

void ExercisesTest::ringCursor_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<std::vector<int>>("recordedAt"); // where the draws of a fresh game are recorded
    // Recording starts at slot 1, so slot 0 is filled last in each turn. Seven draws go round the
    // three slots twice and begin a third turn.
    QTest::newRow("exerciseMax 5: slots 1, 2, 0") << 1 << std::vector<int>{1, 2, 0, 1, 2, 0, 1};
    QTest::newRow("exerciseMax 20: all eleven slots") << 2 << std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 1, 2};
    QTest::newRow("exerciseMax 57, rows from 21") << 5 << std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 1};
}

void ExercisesTest::ringCursor()
{
    QFETCH(int, level);
    QFETCH(std::vector<int>, recordedAt);
    engine::Random random(17);
    engine::DrawMemory memory;
    memory.restart();
    for (std::size_t i = 0; i < recordedAt.size(); ++i) {
        const int number = drawExercise(memory, engine::levelRow(level), int(3 * i), random).number;
        // Looking up the slot by the expected index, not by the cursor, catches a draw recorded in
        // the wrong place.
        QCOMPARE(memory.recent[std::size_t(recordedAt[i])], number);
        // After a draw the cursor already points to the slot of the next one: with three slots,
        // the draw recorded in slot 0 leaves it at 1. The last entry has no successor to compare
        // with.
        if (i + 1 < recordedAt.size())
            QCOMPARE(memory.rank, recordedAt[i + 1]);
    }
}

void ExercisesTest::recentExercisesAreNotDrawnAgain_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("excluded"); // how many latest exercises may not come back
    // The count equals the number of ring slots in use: three at level 1, eleven at level 2, as in
    // ringCursor().
    QTest::newRow("level 1") << 1 << 3;
    QTest::newRow("level 2") << 2 << 11;
    QTest::newRow("level 4") << 4 << 11;
    QTest::newRow("level 5") << 5 << 11;
    QTest::newRow("level 6") << 6 << 3;
    QTest::newRow("level 8") << 8 << 11;
}

void ExercisesTest::recentExercisesAreNotDrawnAgain()
{
    QFETCH(int, level);
    QFETCH(int, excluded);
    engine::Random random(20240 + unsigned(level));
    std::mt19937 clock(7); // how many ticks pass between two exercises
    engine::StripsGame game;
    game.level = level;
    int ticks = 0;
    // Larger than any distance possible here, at most 150, so the first return found replaces it.
    int shortestReturn = 1000;
    for (int round = 0; round < 20; ++round) {
        const engine::Level &row = game.setUp();
        game.propose(ticks, random);
        // The history starts afresh with each game, so a row coming back from the previous game is
        // not counted as a return.
        std::vector<int> drawn{game.exercise.number};
        for (int i = 0; i < 150; ++i) {
            ticks += std::uniform_int_distribution(0, 30)(clock);
            game.propose(ticks, random);
            const int number = game.exercise.number;
            QVERIFY(number >= row.exerciseMin && number <= row.exerciseMax);
            // Searches from the latest draw backwards and stops at the first match, which gives
            // the shortest distance. At level 1, drawing 4 after 4, 1, 2, 3 gives a distance of 4,
            // the smallest allowed with three excluded.
            for (int back = 1; back <= int(drawn.size()); ++back) {
                if (drawn[drawn.size() - std::size_t(back)] == number) {
                    QVERIFY2(back > excluded,
                             qPrintable(QStringLiteral("row %1 again after %2").arg(number).arg(back)));
                    shortestReturn = std::min(shortestReturn, back);
                    break;
                }
            }
            drawn.push_back(number);
        }
    }
    // No more is excluded than that: an exercise does come back right after.
    QCOMPARE(shortestReturn, excluded + 1);
}

void ExercisesTest::tickCountIsDrawnTwiceAsOften_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("favourite"); // 0: none among the drawable rows 1 to 5
    // In these cases the favourite is the remainder of the ticks divided by 6: 3 gives 3, 8 gives
    // 2 and 6 gives 0.
    QTest::newRow("ticks 3 favour row 3") << 3 << 3;
    QTest::newRow("ticks 8 favour row 2") << 8 << 2;
    QTest::newRow("ticks 6 favour row 0, never drawn") << 6 << 0;
}

void ExercisesTest::tickCountIsDrawnTwiceAsOften()
{
    QFETCH(int, ticks);
    QFETCH(int, favourite);
    engine::Random random(99);
    engine::DrawMemory memory;
    constexpr int draws = 12000;
    std::map<int, int> count;
    for (int i = 0; i < draws; ++i) {
        // Emptying the memory before each draw keeps recent rows from being excluded, so the
        // counts show the weighting alone.
        memory.restart();
        ++count[drawExercise(memory, engine::levels[0], ticks, random).number];
    }
    // A favourite counts as two of six shares: of 12000 draws it should get 4000 and the other
    // four rows 2000 each. Without one, the five rows get 2400 each. The 8 % tolerance allows 160
    // either way on 2000.
    const double share = favourite ? 1.0 / 6 : 1.0 / 5;
    for (int row = 1; row <= 5; ++row) {
        const double expected = draws * (row == favourite ? 2 * share : share);
        QVERIFY2(std::abs(count[row] - expected) < 0.08 * expected,
                 qPrintable(QStringLiteral("row %1 drawn %2 times").arg(row).arg(count[row])));
    }
}

void ExercisesTest::numeratorsAcrossGames()
{
    engine::Random random(4242);
    std::mt19937 clock(11);
    engine::StripsGame game;
    int ticks = 0;
    // Zero is no numerator of activity 2, so the first exercises have nothing to collide with.
    int last = 0, beforeLast = 0;
    std::map<int, int> seen; // denominators met
    // Checks the exercise just proposed against the two activity 2 exercises before it.
    auto check = [&] {
        const engine::Exercise &e = game.exercise;
        if (game.activity != 2)
            return;
        const int n = e.numerator;
        const int d = e.denominator;
        QCOMPARE(d, engine::exerciseTable[std::size_t(e.number)].denominator);
        // Halves and thirds have too few numerators to avoid the last two, so they follow fixed
        // rules: always 1 for a half, and the ticks modulo 3 for a third.
        if (d == 2)
            QCOMPARE(n, 1);
        else if (d == 3)
            QCOMPARE(n, ticks % 3 == 2 ? 2 : 1);
        else {
            QVERIFY(n >= 1 && n < d);
            // Quarters are the tightest case: after 1 / 2 and 2 / 3, only 3 / 4 remains. Halves
            // and thirds therefore count among the two previous numerators, though they are exempt
            // themselves.
            QVERIFY2(n != last && n != beforeLast,
                     qPrintable(QStringLiteral("%1 / %2 after %3 and %4").arg(n).arg(d).arg(last).arg(beforeLast)));
        }
        QCOMPARE(e.instruction, " Représente " + std::to_string(n) + " / " + std::to_string(d) + " de la bande unité.");
        // The older value must be saved before last is overwritten.
        beforeLast = last;
        last = n;
        ++seen[d];
    };
    // Games of activity 1 in between leave the numerators alone.
    for (int level : {6, 10, 1, 7, 6, 9, 8, 6}) {
        game.level = level;
        // last and beforeLast are not reset here, so the first fraction of a game is also compared
        // with those ending the previous activity 2 game.
        game.setUp();
        game.propose(ticks, random);
        check();
        // A failing check inside the lambda returns only from the lambda, so the loop has to ask
        // whether the test has failed.
        for (int i = 0; i < 300 && !QTest::currentTestFailed(); ++i) {
            ticks += std::uniform_int_distribution(0, 5)(clock);
            game.propose(ticks, random);
            check();
        }
    }
    // Proves that the branches for halves, thirds and larger denominators were all reached.
    QVERIFY(seen[2] > 0);
    QVERIFY(seen[3] > 0);
    QVERIFY(seen[4] > 0);
}

void ExercisesTest::instruction_data()
{
    QTest::addColumn<int>("activity");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("pieces");
    QTest::addColumn<int>("numerator");
    QTest::addColumn<int>("denominator");
    QTest::addColumn<QString>("instruction");
    // A cut fills pieces and leaves the fraction at 0 / 0; a fraction exercise does the reverse.
    QTest::newRow("row 21, cut") << 1 << 21 << 0 << 12 << 0 << 0 << " Coupe une bande unité en 12 morceaux identiques.";
    QTest::newRow("row 31, cut") << 1 << 31 << 0 << 110 << 0 << 0
                                 << " Coupe une bande unité en 110 morceaux identiques.";
    QTest::newRow("row 1, one half") << 2 << 1 << 7 << 0 << 1 << 2 << " Représente 1 / 2 de la bande unité.";
    QTest::newRow("row 2, ticks 4: one third") << 2 << 2 << 4 << 0 << 1 << 3 << " Représente 1 / 3 de la bande unité.";
    QTest::newRow("row 2, ticks 5: two thirds") << 2 << 2 << 5 << 0 << 2 << 3 << " Représente 2 / 3 de la bande unité.";
    // Row 45 repeats the denominator of row 2 and follows the same rule: 6 modulo 3 is 0, which
    // gives one third.
    QTest::newRow("row 45, ticks 6: one third")
        << 2 << 45 << 6 << 0 << 1 << 3 << " Représente 1 / 3 de la bande unité.";
}

void ExercisesTest::instruction()
{
    QFETCH(int, activity);
    QFETCH(int, row);
    QFETCH(int, ticks);
    QFETCH(int, pieces);
    QFETCH(int, numerator);
    QFETCH(int, denominator);
    QFETCH(QString, instruction);
    engine::Random random(5);
    engine::DrawMemory memory;
    const engine::Level level = onlyRow(activity, row, memory);
    const engine::Exercise drawn = drawExercise(memory, level, ticks, random);
    QCOMPARE(drawn.number, row);
    QCOMPARE(drawn.pieces, pieces);
    QCOMPARE(drawn.numerator, numerator);
    QCOMPARE(drawn.denominator, denominator);
    QCOMPARE(QString::fromStdString(drawn.instruction), instruction);
    QCOMPARE(memory.recent[1], row);
}

// No application object is created, as these tests use only the engine. The moc file is included
// because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(ExercisesTest)
#include "exercises_test.moc"

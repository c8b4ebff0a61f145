// Drawing exercises: the exercise table, the ring of recent exercises, the weighting of
// the draw, the numerators of activity 2 and the instruction line.

#include "engine/exercisetable.h"
#include "engine/random.h"
#include "support/gamefixture.h"

#include <QTest>

#include <map>
#include <random>
#include <vector>

namespace {

constexpr toolkit::Colour paleYellow = 0xD9FFFF;

// Leaves `row` as the only exercise the next draw can pick, whatever the level.
void onlyRowDrawable(TForm1 &form, int row)
{
    form.exerciceMin = row;
    form.exerciceMax = row + 3;
    form.dejaFaits = {0, 0, row + 1, row + 2, row + 3};
    form.rangFaits = 1;
}

} // namespace

class ExercisesTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        game = std::make_unique<GameFixture>();
        game->form().joueur = "Léa";
    }
    void cleanup() { game.reset(); }

    void tableRowsAreCutsOfOneStrip();
    void recentExercisesAreNotDrawnAgain_data();
    void recentExercisesAreNotDrawnAgain();
    void tickCountIsDrawnTwiceAsOften_data();
    void tickCountIsDrawnTwiceAsOften();
    void numeratorsAcrossGamesAndPupils();
    void instructionLine_data();
    void instructionLine();
    void proposingOpensTheNextAnswer();

private:
    std::unique_ptr<GameFixture> game;
};

void ExercisesTest::tableRowsAreCutsOfOneStrip()
{
    QCOMPARE(tableFractions[0].numerateur, 0);
    QCOMPARE(tableFractions[0].denominateur, 0);
    std::map<int, std::vector<int>> rowsOf;
    for (int row = 1; row <= 57; ++row) {
        QCOMPARE(tableFractions[std::size_t(row)].numerateur, 1);
        int rest = tableFractions[std::size_t(row)].denominateur;
        for (int factor : {2, 3, 5, 7, 11})
            while (rest % factor == 0)
                rest /= factor;
        QVERIFY2(rest == 1, qPrintable(QStringLiteral("row %1").arg(row)));
        rowsOf[tableFractions[std::size_t(row)].denominateur].push_back(row);
    }
    // Rows 1 to 37 are all different; the later rows repeat exactly these.
    std::map<int, std::vector<int>> repeated;
    for (const auto &[denominator, rows] : rowsOf)
        if (rows.size() > 1)
            repeated[denominator] = rows;
    const std::map<int, std::vector<int>> expected{
        {3, {2, 45}}, {4, {6, 40, 57}}, {5, {3, 49}}, {8, {8, 41}},
        {9, {9, 46}}, {25, {16, 50}},   {27, {32, 47}}, {75, {36, 51}},
    };
    QCOMPARE(repeated, expected);
    QCOMPARE(tableFractions[20].denominateur, 77);
    QCOMPARE(tableFractions[31].denominateur, 110);
    QCOMPARE(tableFractions[52].denominateur, 100);
}

void ExercisesTest::recentExercisesAreNotDrawnAgain_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("excluded"); // how many latest exercises may not come back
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
    TForm1 &form = game->form();
    RandSeed(20240 + unsigned(level));
    std::mt19937 clock(7); // how many Timer1 ticks pass between two exercises
    form.niveau = level;
    int shortestReturn = 1000;
    for (int round = 0; round < 20; ++round) {
        form.jouer();
        form.commenceClick(nullptr);
        std::vector<int> drawn{form.numExercice};
        for (int i = 0; i < 150; ++i) {
            for (int t = std::uniform_int_distribution(0, 30)(clock); t > 0; --t)
                form.Timer1Timer(nullptr);
            form.proposer();
            const int row = form.numExercice;
            QVERIFY(row >= form.exerciceMin && row <= form.exerciceMax);
            for (int back = 1; back <= int(drawn.size()); ++back) {
                if (drawn[drawn.size() - std::size_t(back)] == row) {
                    QVERIFY2(back > excluded, qPrintable(QStringLiteral("row %1 again after %2").arg(row).arg(back)));
                    shortestReturn = std::min(shortestReturn, back);
                    break;
                }
            }
            drawn.push_back(row);
        }
    }
    // No more is excluded than that: an exercise does come back right after.
    QCOMPARE(shortestReturn, excluded + 1);
}

void ExercisesTest::tickCountIsDrawnTwiceAsOften_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("favourite"); // 0: none among the drawable rows 1 to 5
    QTest::newRow("ticks 3 favour row 3") << 3 << 3;
    QTest::newRow("ticks 8 favour row 2") << 8 << 2;
    QTest::newRow("ticks 6 favour row 0, never drawn") << 6 << 0;
}

void ExercisesTest::tickCountIsDrawnTwiceAsOften()
{
    QFETCH(int, ticks);
    QFETCH(int, favourite);
    TForm1 &form = game->form();
    RandSeed(99);
    form.niveau = 1;
    form.jouer();
    form.compteurTops = ticks;
    constexpr int draws = 12000;
    std::map<int, int> count;
    for (int i = 0; i < draws; ++i) {
        form.dejaFaits.fill(0);
        form.rangFaits = 1;
        form.proposer();
        ++count[form.numExercice];
    }
    const double share = favourite ? 1.0 / 6 : 1.0 / 5;
    for (int row = 1; row <= 5; ++row) {
        const double expected = draws * (row == favourite ? 2 * share : share);
        QVERIFY2(std::abs(count[row] - expected) < 0.08 * expected,
                 qPrintable(QStringLiteral("row %1 drawn %2 times").arg(row).arg(count[row])));
    }
}

void ExercisesTest::numeratorsAcrossGamesAndPupils()
{
    TForm1 &form = game->form();
    RandSeed(4242);
    std::mt19937 clock(11);
    int last = 0, beforeLast = 0;
    std::map<int, int> seen; // denominators met
    const std::pair<const char *, int> games[] = {{"Léa", 6}, {"Léa", 10}, {"Tom", 1}, {"Tom", 7}, {"Zoé", 6},
                                                  {"Zoé", 9}, {"Léa", 8}, {"Tom", 6}};
    // Checks the exercise just proposed against the two activity 2 exercises before it.
    auto check = [&] {
        if (form.activite != 2)
            return;
        const int n = form.numerateurCible;
        const int d = form.denominateurCible;
        QCOMPARE(d, tableFractions[std::size_t(form.numExercice)].denominateur);
        if (d == 2)
            QCOMPARE(n, 1);
        else if (d == 3)
            QCOMPARE(n, form.compteurTops % 3 == 2 ? 2 : 1);
        else {
            QVERIFY(n >= 1 && n < d);
            QVERIFY2(n != last && n != beforeLast,
                     qPrintable(QStringLiteral("%1 / %2 after %3 and %4").arg(n).arg(d).arg(last).arg(beforeLast)));
        }
        QCOMPARE(form.Label1->caption(),
                 " Représente " + std::to_string(n) + " / " + std::to_string(d) + " de la bande unité.");
        beforeLast = last;
        last = n;
        ++seen[d];
    };
    for (const auto &[pupil, level] : games) {
        form.joueur = pupil;
        form.niveau = level;
        form.jouer();
        form.commenceClick(nullptr);
        check();
        for (int i = 0; i < 300 && !QTest::currentTestFailed(); ++i) {
            for (int t = std::uniform_int_distribution(0, 5)(clock); t > 0; --t)
                form.Timer1Timer(nullptr);
            form.proposer();
            check();
        }
    }
    QVERIFY(seen[2] > 0);
    QVERIFY(seen[3] > 0);
    QVERIFY(seen[4] > 0);
}

void ExercisesTest::instructionLine_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("instruction");
    QTest::newRow("row 21, cut") << 3 << 21 << 0 << " Coupe une bande unité en 12 morceaux identiques.";
    QTest::newRow("row 31, cut") << 4 << 31 << 0 << " Coupe une bande unité en 110 morceaux identiques.";
    QTest::newRow("row 1, one half") << 6 << 1 << 7 << " Représente 1 / 2 de la bande unité.";
    QTest::newRow("row 2, ticks 4: one third") << 6 << 2 << 4 << " Représente 1 / 3 de la bande unité.";
    QTest::newRow("row 2, ticks 5: two thirds") << 6 << 2 << 5 << " Représente 2 / 3 de la bande unité.";
    QTest::newRow("row 45, ticks 6: one third") << 10 << 45 << 6 << " Représente 1 / 3 de la bande unité.";
}

void ExercisesTest::instructionLine()
{
    QFETCH(int, level);
    QFETCH(int, row);
    QFETCH(int, ticks);
    QFETCH(QString, instruction);
    TForm1 &form = game->form();
    form.niveau = level;
    form.jouer();
    for (int t = 0; t < ticks; ++t)
        form.Timer1->tick();
    QCOMPARE(form.compteurTops, ticks);
    onlyRowDrawable(form, row);
    form.proposer();
    QCOMPARE(form.numExercice, row);
    QCOMPARE(QString::fromStdString(form.Label1->caption()), instruction);
    QCOMPARE(form.dejaFaits[1], row);
}

void ExercisesTest::proposingOpensTheNextAnswer()
{
    TForm1 &form = game->form();
    form.niveau = 6;
    form.jouer();
    form.commenceClick(nullptr);
    form.verifEnCours = 1;
    form.Label1->setColour(0xFFDDFD);
    form.proposer();
    QCOMPARE(form.verifEnCours, 0);
    QCOMPARE(form.Label1->colour(), std::optional<toolkit::Colour>(paleYellow));
}

QTEST_MAIN(ExercisesTest)
#include "exercises_test.moc"

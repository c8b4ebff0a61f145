// Judging answers: the judge of each activity with its reasons, the count the judge of
// activity 1 makes of real boards, and the game's verdict, which follows its activity.

#include "engine/stripsgame.h"
#include "engine/judging.h"
#include "support/sketch.h"

#include <QTest>

#include <vector>

namespace {

// One step of a board's making. Cuts are played in order, so a step may name pieces that an
// earlier step made.
struct Cut
{
    // Numbers of the pieces to cut. A cut gives its new pieces the next free numbers: strip 1 cut
    // in 2 leaves 2 and 3, and cutting both in 3 leaves 4 to 9.
    std::vector<int> pieces;
    // How many parts each listed piece is cut into, not how many come out in all: {{2, 3}, 3}
    // makes six pieces.
    int parts;
};

// A board of `strips` unit strips after the cuts given in order, then with the pieces in
// `erased` erased and those in `selected` selected.
board::Board cutBoard(int strips, const std::vector<Cut> &cuts, const std::vector<int> &erased = {},
                      const std::vector<int> &selected = {})
{
    board::Board made = support::stripBoard(strips);
    // The order matters, since the piece numbers in a later cut depend on the cuts before it.
    for (const Cut &cut : cuts)
        support::cut(made, cut.pieces, cut.parts);
    // The numbers in erased are those the pieces bear once every cut is done. They are all
    // selected first and go in a single erasure, so no number has to allow for an earlier one.
    for (int n : erased)
        made.toggle(n);
    made.eraseSelection();
    for (int n : selected)
        made.toggle(n);
    return made;
}

} // namespace

// QTest runs each slot once per row of the slot with the same name plus _data, so a new case needs
// only a new row there.
class JudgingTest : public QObject
{
    Q_OBJECT

private slots:
    void cuttingJudge_data();
    void cuttingJudge();
    void cuttingJudgeOnBoards_data();
    void cuttingJudgeOnBoards();
    void fractionJudge_data();
    void fractionJudge();
    void gameJudgesByItsActivity_data();
    void gameJudgesByItsActivity();
};

// Tallies written by hand, so that the judge is tested apart from the counting. The number of
// pieces is the first reason and has no prefix; the other two start with \r even when they stand
// alone.
void JudgingTest::cuttingJudge_data()
{
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("sizeRuns");
    QTest::addColumn<int>("units");
    QTest::addColumn<int>("pieces");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("reason");
    QTest::newRow("N = 6: six sixths") << 6 << 1 << 1 << 6 << true << "";
    QTest::newRow("N = 6: sizes 2, 6, 6, 6")
        << 4 << 2 << 1 << 6 << false << "Pas le bon nombre de morceaux !\rPas tous identiques !";
    // The pieces are right in number and size here, and the second unit strip alone makes the
    // answer wrong.
    QTest::newRow("N pieces of one size from 2 strips")
        << 3 << 1 << 2 << 3 << false << "\rIl ne faut prendre qu'une unité.";
    QTest::newRow("sizes 2, 4, 4: two runs") << 3 << 2 << 1 << 3 << false << "\rPas tous identiques !";
    QTest::newRow("sizes 4, 2, 4: three runs") << 3 << 3 << 1 << 3 << false << "\rPas tous identiques !";
    QTest::newRow("every condition fails")
        << 3 << 2 << 2 << 2 << false
        << "Pas le bon nombre de morceaux !\rPas tous identiques !\rIl ne faut prendre qu'une unité.";
    // An empty board has 0 runs of sizes, which does not count as unequal pieces: only the number,
    // 0 against 2, is given as a reason.
    QTest::newRow("nothing left on the board") << 0 << 0 << 1 << 2 << false << "Pas le bon nombre de morceaux !";
}

void JudgingTest::cuttingJudge()
{
    QFETCH(int, shown);
    QFETCH(int, sizeRuns);
    QFETCH(int, units);
    QFETCH(int, pieces);
    QFETCH(bool, right);
    QFETCH(QString, reason);
    const engine::Verdict verdict = engine::judgeCutting({shown, sizeRuns}, units, pieces);
    QCOMPARE(verdict.right, right);
    QCOMPARE(QString::fromStdString(verdict.reason), reason);
}

// The same judge fed from real boards. A size is the denominator of a piece, so a third of a half
// has size 6, and a run is a stretch of neighbours of equal size.
void JudgingTest::cuttingJudgeOnBoards_data()
{
    QTest::addColumn<board::Board>("board");
    QTest::addColumn<int>("pieces");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("sizeRuns");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("reason");
    QTest::newRow("both halves cut in 3: six sixths")
        << cutBoard(1, {{{1}, 2}, {{2, 3}, 3}}) << 6 << 6 << 1 << true << "";
    // Pieces 2 and 3 are the halves. Cutting 3 in 3 leaves the sizes 2, 6, 6, 6: four pieces
    // shown, in two runs.
    QTest::newRow("one half cut in 3") << cutBoard(1, {{{1}, 2}, {{3}, 3}}) << 6 << 4 << 2 << false
                                       << "Pas le bon nombre de morceaux !\rPas tous identiques !";
    // Strip 1 becomes pieces 3, 4 and 5, and strip 2 is erased. The tally is then just what was
    // asked, but the board still counts two unit strips, so erasing one does not mend the answer.
    QTest::newRow("two unit strips, one cut in 3, the other erased")
        << cutBoard(2, {{{1}, 3}}, {2}) << 3 << 3 << 1 << false << "\rIl ne faut prendre qu'une unité.";
    QTest::newRow("two unit strips left whole")
        << cutBoard(2, {}) << 2 << 2 << 1 << false << "\rIl ne faut prendre qu'une unité.";
    QTest::newRow("second strip counted with the pieces")
        << cutBoard(2, {{{1}, 2}}) << 2 << 3 << 2 << false
        << "Pas le bon nombre de morceaux !\rPas tous identiques !\rIl ne faut prendre qu'une unité.";
    QTest::newRow("selection plays no part") << cutBoard(1, {{{1}, 3}}, {}, {2, 4}) << 3 << 3 << 1 << true << "";
    QTest::newRow("sizes 2, 4, 4: two runs")
        << cutBoard(1, {{{1}, 2}, {{3}, 2}}) << 3 << 3 << 2 << false << "\rPas tous identiques !";
    // Strip 1 gives thirds 2, 3 and 4; cutting them in 2, 3 and 2 gives sixths, ninths and sixths.
    // The two groups of sixths do not touch, so they count as two runs: three runs from two sizes.
    QTest::newRow("sizes 6, 6, 9, 9, 9, 6, 6: three runs")
        << cutBoard(1, {{{1}, 3}, {{2}, 2}, {{3}, 3}, {{4}, 2}}) << 7 << 7 << 3 << false << "\rPas tous identiques !";
    QTest::newRow("everything erased") << cutBoard(1, {{{1}, 2}}, {2, 3}) << 2 << 0 << 0 << false
                                       << "Pas le bon nombre de morceaux !";
}

void JudgingTest::cuttingJudgeOnBoards()
{
    QFETCH(board::Board, board);
    QFETCH(int, pieces);
    QFETCH(int, shown);
    QFETCH(int, sizeRuns);
    QFETCH(bool, right);
    QFETCH(QString, reason);
    // The variable hides the namespace of the same name, but a name before :: is looked up only
    // among namespaces and types, so this still calls the function of the namespace.
    const board::Tally tally = board::tally(board);
    QCOMPARE(tally.shown, shown);
    QCOMPARE(tally.sizeRuns, sizeRuns);
    // The units come from the board and not from the tally, which knows only the pieces still
    // shown.
    const engine::Verdict verdict = engine::judgeCutting(tally, board.unitStrips(), pieces);
    QCOMPARE(verdict.right, right);
    QCOMPARE(QString::fromStdString(verdict.reason), reason);
}

// A wrong numerator hides a wrong denominator: the reason about the kind of pieces comes only when
// the numerators agree.
void JudgingTest::fractionJudge_data()
{
    QTest::addColumn<int>("numerator");
    QTest::addColumn<int>("denominator");
    QTest::addColumn<int>("shownNumerator");
    QTest::addColumn<int>("shownDenominator");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("reason");
    QTest::newRow("3/5, shown 3/5") << 3 << 5 << 3 << 5 << true << "";
    QTest::newRow("3/5, shown 2/5") << 3 << 5 << 2 << 5 << false << "Pas le bon nombre de morceaux !";
    QTest::newRow("3/5, shown 3/4") << 3 << 5 << 3 << 4 << false << "Pas les bons morceaux !";
    QTest::newRow("3/5, shown 1/2: the numerator's reason only")
        << 3 << 5 << 1 << 2 << false << "Pas le bon nombre de morceaux !";
    // Equal values are right: 1 x 4 = 2 x 2. The reason is filled in all the same because the
    // numerators differ, so callers must go by the verdict's right and not by an empty reason.
    QTest::newRow("2/4, shown 1/2: equal value") << 2 << 4 << 1 << 2 << true << "Pas le bon nombre de morceaux !";
    QTest::newRow("6/8, shown 3/4: equal value") << 6 << 8 << 3 << 4 << true << "Pas le bon nombre de morceaux !";
    QTest::newRow("3/5, board emptied: 0/5") << 3 << 5 << 0 << 5 << false << "Pas le bon nombre de morceaux !";
    // Comparing these by cross products means 2147483647 x 100 against 2147483646 x 99, both far
    // beyond a 32-bit int.
    QTest::newRow("99/100, huge report") << 99 << 100 << 2147483647 << 2147483646 << false
                                         << "Pas le bon nombre de morceaux !";
}

void JudgingTest::fractionJudge()
{
    QFETCH(int, numerator);
    QFETCH(int, denominator);
    QFETCH(int, shownNumerator);
    QFETCH(int, shownDenominator);
    QFETCH(bool, right);
    QFETCH(QString, reason);
    const engine::Verdict verdict = engine::judgeFraction(shownNumerator, shownDenominator, numerator, denominator);
    QCOMPARE(verdict.right, right);
    QCOMPARE(QString::fromStdString(verdict.reason), reason);
}

// In the rows named "reads", the input that the activity must ignore would be a right answer, so a
// game that asked the wrong judge would fail them.
void JudgingTest::gameJudgesByItsActivity_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("pieces");
    QTest::addColumn<int>("numerator");
    QTest::addColumn<int>("denominator");
    QTest::addColumn<board::Tally>("tally");
    QTest::addColumn<int>("units");
    QTest::addColumn<int>("shownNumerator");
    QTest::addColumn<int>("shownDenominator");
    QTest::addColumn<bool>("right");
    QTest::newRow("activity 1, right board") << 1 << 3 << 0 << 0 << board::Tally{3, 1} << 1 << 5 << 7 << true;
    // The fraction display starts at 1 / 1, which would answer 1 / 1.
    QTest::newRow("activity 1 reads the board, never the fraction")
        << 2 << 2 << 1 << 1 << board::Tally{0, 0} << 1 << 1 << 1 << false;
    // 1/2 equals the 2/4 asked, while the empty tally and the three units would fail as a board.
    QTest::newRow("activity 2, right fraction") << 6 << 0 << 2 << 4 << board::Tally{0, 0} << 3 << 1 << 2 << true;
    QTest::newRow("activity 2 reads the fraction, never the board")
        << 7 << 2 << 1 << 3 << board::Tally{2, 1} << 1 << 1 << 2 << false;
}

void JudgingTest::gameJudgesByItsActivity()
{
    QFETCH(int, level);
    QFETCH(int, pieces);
    QFETCH(int, numerator);
    QFETCH(int, denominator);
    QFETCH(board::Tally, tally);
    QFETCH(int, units);
    QFETCH(int, shownNumerator);
    QFETCH(int, shownDenominator);
    QFETCH(bool, right);

    engine::StripsGame game;
    // The level decides the activity, so it must be set before setUp(): levels 1 and 2 give
    // activity 1, levels 6 and 7 activity 2.
    game.level = level;
    game.setUp();
    game.exercise.pieces = pieces;
    game.exercise.numerator = numerator;
    game.exercise.denominator = denominator;
    // Set after setUp(), which puts the score back to 0. The values differ from 0 so that a
    // change, or none, can be seen.
    game.score = 4;
    game.pauseElapsed = 3;
    QCOMPARE(game.judge(tally, units, shownNumerator, shownDenominator).right, right);
    // The guard is up after either verdict; judge() does not lower it itself after a wrong answer.
    QVERIFY(game.judging);
    // A right answer scores a point and starts the pause afresh.
    QCOMPARE(game.score, right ? 5 : 4);
    QCOMPARE(game.pauseElapsed, right ? 0 : 3);
}

// No application object is needed, as these tests use the core without a window.
QTEST_APPLESS_MAIN(JudgingTest)
#include "judging_test.moc"

// Selecting pieces one by one, all or none, and erasing the selection.

#include "board/report.h"
#include "coreboard.h"
#include "support/sketch.h"

#include <QTest>

using board::Board;
namespace colours = board::colours;

// Exercises selection directly on the core board: marking one piece, all or none, then hiding what
// is marked. Boards are prepared from recipes or as plain strips, changed by one operation, and
// inspected piece by piece for the shown and selected flags, the pen and the brush. Pieces keep
// their numbers when they are hidden, which is why the tests can still examine an erased piece or
// a strip that was cut. Some tests also measure the board afterwards, to show that hidden pieces
// no longer count.
class SelectionTest : public QObject
{
    Q_OBJECT

private slots:
    void toggleMarksAndUnmarks_data();
    void toggleMarksAndUnmarks();
    void selectAllSkipsHiddenPieces();
    void selectNoneUnmarksHiddenPiecesToo();
    void erasingHidesTheSelectedPieces();
    void erasingEverythingLeavesNoPiece();
    void erasingNothingChangesNothing();
    void withoutPiecesNothingHappens();
};

void SelectionTest::toggleMarksAndUnmarks_data()
{
    QTest::addColumn<QString>("recipe");
    QTest::addColumn<int>("n");
    QTest::addColumn<board::Colour>("brushAfter");
    QTest::newRow("board never cut: yellow again") << "2" << 1 << colours::strip;
    // Cutting strip 2 changes the brush used for unmarking on the whole board: strip 1, never cut
    // itself, comes back lime rather than yellow.
    QTest::newRow("after a cut elsewhere: a strip turns lime") << "2 2/2" << 1 << colours::cut;
    QTest::newRow("a part unmarked: lime") << "1 1/3" << 4 << colours::cut;
}

void SelectionTest::toggleMarksAndUnmarks()
{
    QFETCH(QString, recipe);
    QFETCH(int, n);
    QFETCH(board::Colour, brushAfter);
    Board made = boardtest::played(recipe.toStdString());
    // Describes every piece except n; piece numbers start at 1 and the description at 0, hence n -
    // 1. Comparing it before and after shows that toggling touches no other piece.
    const auto others = [&] {
        auto lines = support::describe(made);
        lines.erase(lines.begin() + (n - 1));
        return lines;
    };
    const auto before = others();

    made.toggle(n);
    QVERIFY(made.piece(n).selected);
    QCOMPARE(made.piece(n).pen(), colours::selectedPen);
    QCOMPARE(made.piece(n).brush, colours::selectedBrush);

    made.toggle(n);
    QVERIFY(!made.piece(n).selected);
    QCOMPARE(made.piece(n).pen(), colours::pen);
    QCOMPARE(made.piece(n).brush, brushAfter);
    QCOMPARE(others(), before);
}

void SelectionTest::selectAllSkipsHiddenPieces()
{
    // Piece 1 is the strip, hidden by its own cut; 2 and 3 are the halves.
    Board made = boardtest::played("1 1/2");

    made.selectAll();

    QVERIFY(!made.piece(1).shown);
    QVERIFY(!made.piece(1).selected);
    QCOMPARE(made.piece(1).pen(), colours::pen);
    for (int i : {2, 3}) {
        QVERIFY(made.piece(i).selected);
        QCOMPARE(made.piece(i).pen(), colours::selectedPen);
        QCOMPARE(made.piece(i).brush, colours::selectedBrush);
    }

    made.cut(3); // both halves are cut, the hidden strip is not
    // 3 existing pieces plus 2 * 3 new ones make 9; a cut of the hidden strip as well would have
    // made 12.
    QCOMPARE(made.size(), 9);
    QCOMPARE(board::tally(made).shown, 6);
}

void SelectionTest::selectNoneUnmarksHiddenPiecesToo()
{
    Board made = boardtest::played("1 1/3 -2"); // piece 2 hidden, erased with the selected brush
    QVERIFY(!made.piece(2).shown);
    QCOMPARE(made.piece(2).brush, colours::selectedBrush);
    // Marks only 3 and 4, the pieces still shown; 1 and 2 are hidden.
    made.selectAll();

    made.selectNone();

    // Unlike selectAll, selectNone goes through hidden pieces too: piece 2 loses the selected
    // brush it had kept since it was erased.
    for (int i = 1; i <= 4; ++i) {
        QVERIFY(!made.piece(i).selected);
        QCOMPARE(made.piece(i).pen(), colours::pen);
        QCOMPARE(made.piece(i).brush, colours::cut);
    }
}

void SelectionTest::erasingHidesTheSelectedPieces()
{
    Board made = boardtest::played("1 1/2 3/3"); // shown: 2 (a half), 4 to 6 (sixths)
    // 1/2 + 3/6 = 6/6, so the reduced denominator starts at 1 and the later 2 can only come from
    // the erasure.
    QCOMPARE(board::report(made).reducedDenominator(), 1);
    made.toggle(2);

    made.eraseSelection();

    QVERIFY(!made.piece(2).shown);
    QVERIFY(!made.piece(2).selected);
    QCOMPARE(made.piece(2).pen(), colours::pen);
    QCOMPARE(made.piece(2).brush, colours::selectedBrush); // erasing keeps the brush
    for (int i : {4, 5, 6})
        QVERIFY(made.piece(i).shown);
    // Three sixths remain: 3/6 reduces to 1/2.
    const board::Report measured = board::report(made);
    QCOMPARE(measured.tally.shown, 3);
    QCOMPARE(measured.reducedNumerator(), 1);
    QCOMPARE(measured.reducedDenominator(), 2);
}

void SelectionTest::erasingEverythingLeavesNoPiece()
{
    Board made = boardtest::played("2 1/5");
    made.selectAll();

    made.eraseSelection();

    // Covers all seven pieces, including strip 1, which its cut had already hidden and selectAll
    // left unmarked.
    for (const board::Piece &piece : made.pieces()) {
        QVERIFY(!piece.shown);
        QVERIFY(!piece.selected);
    }
    QCOMPARE(board::tally(made).shown, 0);
}

void SelectionTest::erasingNothingChangesNothing()
{
    Board made = support::stripBoard(3);
    const auto before = support::describe(made);

    made.eraseSelection();

    QCOMPARE(support::describe(made), before);
    const board::Report measured = board::report(made);
    QCOMPARE(measured.tally.shown, 3);
    QCOMPARE(measured.reducedNumerator(), 3);
    QCOMPARE(measured.reducedDenominator(), 1);
}

void SelectionTest::withoutPiecesNothingHappens()
{
    // A default-constructed board does not exist yet, and these calls must not bring it into
    // existence.
    Board none;
    none.selectAll();
    none.selectNone();
    none.eraseSelection();
    QCOMPARE(none.size(), 0);
    QVERIFY(!none.exists());

    // This board was made with zero strips, a different state from the one above, and has to
    // tolerate the same calls.
    Board empty = support::stripBoard(0);
    empty.selectAll();
    empty.eraseSelection();
    QCOMPARE(empty.size(), 0);
    QCOMPARE(board::tally(empty).shown, 0);
}

QTEST_APPLESS_MAIN(SelectionTest)
#include "selection_test.moc"

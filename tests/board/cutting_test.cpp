// Cutting the selected pieces into parts, and the guard that keeps the board countable exactly.

#include "board/report.h"
#include "coreboard.h"
#include "support/sketch.h"

#include <QTest>

using board::Board;
namespace colours = board::colours;

// Works on the core board alone, with no form or widget, which is why the main at the end sets up
// no application object.
class CuttingTest : public QObject
{
    Q_OBJECT

private slots:
    void partsTileTheStrip_data();
    void partsTileTheStrip();
    void partsInNumberOrder_data();
    void partsInNumberOrder();
    void nothingSelectedChangesNothing();
    void partsWithoutWidthStillCount();
    void canCut_data();
    void canCut();
};

void CuttingTest::partsTileTheStrip_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<QList<int>>("lefts");
    // The widths add up to the strip's 804 pixels, and the pixels left over by the division go one
    // each to the first parts. In 5, 804 = 5 × 160 + 4, so four parts are 161 wide and the last is
    // 160. A part starts where the one before it ends: 30 + 161 = 191.
    QTest::newRow("2") << 2 << QList<int>{402, 402} << QList<int>{30, 432};
    QTest::newRow("3") << 3 << QList<int>{268, 268, 268} << QList<int>{30, 298, 566};
    QTest::newRow("5") << 5 << QList<int>{161, 161, 161, 161, 160} << QList<int>{30, 191, 352, 513, 674};
    QTest::newRow("7") << 7 << QList<int>{115, 115, 115, 115, 115, 115, 114}
                       << QList<int>{30, 145, 260, 375, 490, 605, 720};
    QTest::newRow("11") << 11 << QList<int>{74, 73, 73, 73, 73, 73, 73, 73, 73, 73, 73}
                        << QList<int>{30, 104, 177, 250, 323, 396, 469, 542, 615, 688, 761};
}

void CuttingTest::partsTileTheStrip()
{
    QFETCH(int, k);
    QFETCH(QList<int>, widths);
    QFETCH(QList<int>, lefts);
    Board made = support::stripBoard(1, {1});
    QVERIFY(made.canCut(k));

    made.cut(k);

    // The piece that was cut keeps its number and is hidden; its parts are appended after it, so
    // part j is piece 2 + j.
    QCOMPARE(made.size(), 1 + k);
    QCOMPARE(made.deselectedBrush(), colours::cut);
    QVERIFY(!made.piece(1).shown);
    QVERIFY(!made.piece(1).selected);
    QCOMPARE(made.piece(1).pen(), colours::pen);
    for (int j = 0; j < k; ++j) {
        const board::Piece &part = made.piece(2 + j);
        QCOMPARE(part.width, widths[j]);
        QCOMPARE(part.left, lefts[j]);
        QCOMPARE(part.top, 35);
        QCOMPARE(part.height, 350);
        QCOMPARE(part.denominator, k);
        QCOMPARE(part.numerator, 1);
        QCOMPARE(part.brush, colours::cut);
        QCOMPARE(part.pen(), colours::pen);
        QVERIFY(part.shown);
        QVERIFY(!part.selected);
    }
    // The k parts of 1/k reduce to 1/1, and they count as one run of sizes even where their widths
    // differ by a pixel.
    const board::Report measured = board::report(made);
    QCOMPARE(measured.tally.shown, k);
    QCOMPARE(measured.tally.sizeRuns, 1);
    QCOMPARE(measured.reducedNumerator(), 1);
    QCOMPARE(measured.reducedDenominator(), 1);
}

void CuttingTest::partsInNumberOrder_data()
{
    QTest::addColumn<QString>("recipe"); // the last step makes the parts looked at
    QTest::addColumn<int>("firstPart");
    QTest::addColumn<int>("denominator");
    QTest::addColumn<QList<int>>("lefts");
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<QList<int>>("tops");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("shown");
    QTest::newRow("two strips in 2: the first strip's parts first")
        << "2 1,2/2" << 3 << 2 << QList<int>{30, 432, 30, 432} << QList<int>{402, 402, 402, 402}
        << QList<int>{26, 26, 217, 217} << 175 << 4;
    // Parts follow the piece numbers, not the order of the clicks: 3 is clicked before 2, yet
    // pieces 4 to 6 start at 30, inside half 2, and 7 to 9 start at 432, inside half 3.
    QTest::newRow("two halves in 3, clicked in reverse order")
        << "1 1/2 3,2/3" << 4 << 6 << QList<int>{30, 164, 298, 432, 566, 700}
        << QList<int>{134, 134, 134, 134, 134, 134} << QList<int>(6, 35) << 350 << 6;
    // The leftover pixels are shared out again within the fifth: piece 3 starts at 191 and is 161
    // wide, which gives 54, 54 and 53. The four other fifths and the three new parts make 7 shown.
    QTest::newRow("a fifth cut again in 3") << "1 1/5 3/3" << 7 << 15 << QList<int>{191, 245, 299}
                                            << QList<int>{54, 54, 53} << QList<int>(3, 35) << 350 << 7;
}

void CuttingTest::partsInNumberOrder()
{
    QFETCH(QString, recipe);
    QFETCH(int, firstPart);
    QFETCH(int, denominator);
    QFETCH(QList<int>, lefts);
    QFETCH(QList<int>, widths);
    QFETCH(QList<int>, tops);
    QFETCH(int, height);
    QFETCH(int, shown);

    const Board made = boardtest::played(recipe.toStdString());

    QCOMPARE(made.size(), firstPart + int(lefts.size()) - 1);
    for (int j = 0; j < lefts.size(); ++j) {
        const board::Piece &part = made.piece(firstPart + j);
        QCOMPARE(part.denominator, denominator);
        QCOMPARE(part.left, lefts[j]);
        QCOMPARE(part.width, widths[j]);
        QCOMPARE(part.top, tops[j]);
        QCOMPARE(part.height, height);
    }
    for (const board::Piece &piece : made.pieces())
        QVERIFY(!piece.selected); // nothing is left selected
    QCOMPARE(board::tally(made).shown, shown);
}

void CuttingTest::nothingSelectedChangesNothing()
{
    Board made = support::stripBoard(2);
    const auto before = support::describe(made);
    // Having nothing selected is no reason to refuse, so canCut is true and the cut itself has to
    // do nothing, leaving even the deselected brush yellow.
    QVERIFY(made.canCut(3));

    made.cut(3);

    QCOMPARE(support::describe(made), before);
    QCOMPARE(made.deselectedBrush(), colours::strip);
    const board::Report measured = board::report(made);
    QCOMPARE(measured.tally.shown, 2);
    QCOMPARE(measured.reducedNumerator(), 2);
    QCOMPARE(measured.reducedDenominator(), 1);

    Board empty = support::stripBoard(0);
    QVERIFY(empty.canCut(5));
    empty.cut(5);
    QCOMPARE(empty.size(), 0);
    QCOMPARE(board::report(empty).tally.shown, 0);
}

void CuttingTest::partsWithoutWidthStillCount()
{
    Board narrow;
    narrow.reset(1, 63); // a strip 3 pixels wide
    QCOMPARE(narrow.piece(1).width, 3);

    support::cut(narrow, {1}, 5);

    // Three pixels over five parts: the first three get one and the last two get none, both
    // standing at 33 where the strip ends. They can still be selected and are counted, so the
    // tally is 5 and not 3.
    const QList<int> widths{1, 1, 1, 0, 0}, lefts{30, 31, 32, 33, 33};
    for (int j = 0; j < 5; ++j) {
        QCOMPARE(narrow.piece(2 + j).width, widths[j]);
        QCOMPARE(narrow.piece(2 + j).left, lefts[j]);
    }
    narrow.selectAll();
    for (int j = 0; j < 5; ++j)
        QCOMPARE(narrow.piece(2 + j).pen(), colours::selectedPen);
    QCOMPARE(board::tally(narrow).shown, 5);
}

void CuttingTest::canCut_data()
{
    QTest::addColumn<int>("setup");
    QTest::addColumn<int>("k");
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<int>("commonDenominator"); // after the cut, when allowed
    QTest::addColumn<int>("numerator");
    // 11^8 = 214358881, 11^9 = 2357947691 (past 32 bits)
    QTest::newRow("eighth cut by 11") << 0 << 11 << true << 214358881 << 214358881;
    QTest::newRow("ninth cut by 11: a denominator past 32 bits") << 1 << 11 << false << 0 << 0;
    // Ten strips over 11^8 add up to 2143588810, below 2147483647; an eleventh makes 2357947691. A
    // check of the common multiple alone would let both rows pass.
    QTest::newRow("ten strips: the summed numerator just within 32 bits") << 2 << 11 << true << 214358881 << 2143588810;
    QTest::newRow("eleven strips: the numerator past 32 bits while the common multiple fits")
        << 3 << 11 << false << 0 << 0;
    // The new denominator is small here, 66 × 5 = 330, but the common multiple would go from 6 ×
    // 11^8 to 30 × 11^8, which is 6430766430.
    QTest::newRow("1/11^8 and 1/66: their common multiple past 32 bits") << 4 << 5 << false << 0 << 0;
}

void CuttingTest::canCut()
{
    QFETCH(int, setup);
    QFETCH(int, k);
    QFETCH(bool, allowed);
    QFETCH(int, commonDenominator);
    QFETCH(int, numerator);
    Board made;
    switch (setup) {
    case 0:
    case 1:
        made = support::stripBoard(1);
        boardtest::cutLastBy11(made, setup == 0 ? 7 : 8);
        // cutLastBy11 leaves its newest part unselected, so it is selected here to be the piece
        // that the tried cut would take.
        made.toggle(made.size());
        break;
    case 2:
    case 3:
        made = support::stripBoard(setup == 2 ? 10 : 11);
        boardtest::cutLastBy11(made, 7);
        made.toggle(made.size());
        break;
    case 4: {
        made = support::stripBoard(1);
        boardtest::cutLastBy11(made, 8);
        // After eight cuts this is 89, kept because the size grows below. All shown pieces but 2
        // and 89 are erased; cutting 2 in 2 adds 90 and 91, then cutting 90 in 3 adds 92 to 94, so
        // last + 3 is a 1/66.
        const int last = made.size();
        made.selectAll();
        made.toggle(2); // keep a 1/11 and the last 1/11^8
        made.toggle(last);
        made.eraseSelection();
        support::cut(made, {2}, 2);
        support::cut(made, {last + 1}, 3);
        QCOMPARE(board::report(made).commonDenominator, 1286153286); // 6 × 11^8
        made.toggle(last + 3); // a 1/66
        break;
    }
    }

    QCOMPARE(made.canCut(k), allowed);

    // The zeros in the refused rows are not expected results, so those rows stop before the cut.
    if (!allowed)
        return;
    made.cut(k);
    const board::Report measured = board::report(made);
    QCOMPARE(measured.commonDenominator, commonDenominator);
    QCOMPARE(measured.numerator, numerator);
}

QTEST_APPLESS_MAIN(CuttingTest)
#include "cutting_test.moc"

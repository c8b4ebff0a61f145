// The unit strips of a new board: their geometry, and what a new or cleared board keeps.

#include "coreboard.h"
#include "support/sketch.h"

#include <QTest>

using board::Board;
namespace colours = board::colours;

// Pins down where a new board places its strips and what survives when a board is replaced or
// cleared. The expected positions are literal tables, checked strip by strip, and a sweep over the
// permitted strip counts verifies that nothing goes below the panel. The remaining tests separate
// three states: no board, a board of zero strips, and a cleared board, which no longer exists but
// remembers its strip count and its brush.
class StripsTest : public QObject
{
    Q_OBJECT

private slots:
    void stripGeometry_data();
    void stripGeometry();
    void everyStripFitsInThePanel();
    void newBoardReplacesACutOne();
    void emptyBoard();
    void clearingKeepsTheCountAndTheBrush();
};

// In these rows h is 350 / n and e is 50 / (n + 1), both truncated: for n = 6, 350 / 6 = 58 and 50
// / 7 = 7. Strips normally follow each other every h + e.
void StripsTest::stripGeometry_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("h");
    QTest::addColumn<int>("e");
    QTest::addColumn<QList<int>>("tops");
    QTest::newRow("1") << 1 << 350 << 25 << QList<int>{35};
    QTest::newRow("2") << 2 << 175 << 16 << QList<int>{26, 217};
    QTest::newRow("3") << 3 << 116 << 12 << QList<int>{22, 150, 278};
    QTest::newRow("5") << 5 << 70 << 8 << QList<int>{18, 96, 174, 252, 330};
    // Tops go up by 58 + 7 = 65 as far as 277; the sixth would be at 342 but gets one more e,
    // giving 349.
    QTest::newRow("6: sixth strip a step lower") << 6 << 58 << 7 << QList<int>{17, 82, 147, 212, 277, 349};
    QTest::newRow("10") << 10 << 35 << 4 << QList<int>{14, 53, 92, 131, 170, 213, 252, 291, 330, 369};
    // The sixth strip is one e lower, 154 + 35 + 4 = 193, and the eleventh three more, 333 + 35 +
    // 12 = 380.
    QTest::newRow("11: eleventh strip three steps lower")
        << 11 << 31 << 4 << QList<int>{14, 49, 84, 119, 154, 193, 228, 263, 298, 333, 380};
    QTest::newRow("12") << 12 << 29 << 3 << QList<int>{13, 45, 77, 109, 141, 176, 208, 240, 272, 304, 345, 377};
}

void StripsTest::stripGeometry()
{
    QFETCH(int, n);
    QFETCH(int, h);
    QFETCH(int, e);
    QFETCH(QList<int>, tops);

    const Board made = support::stripBoard(n);

    QVERIFY(made.exists());
    QCOMPARE(made.size(), n);
    QCOMPARE(made.unitStrips(), n);
    QCOMPARE(made.deselectedBrush(), colours::strip);
    // Checks the row against itself, to catch a typing error in the table before the board is
    // blamed.
    QCOMPARE(tops[0], e + 10);
    for (int i = 1; i <= n; ++i) {
        const board::Piece &strip = made.piece(i);
        QCOMPARE(strip.top, tops[i - 1]);
        QCOMPARE(strip.height, h);
        QCOMPARE(strip.left, 30);
        QCOMPARE(strip.width, 804);
        QCOMPARE(strip.denominator, 1);
        QCOMPARE(strip.numerator, 1);
        QCOMPARE(strip.brush, colours::strip);
        QCOMPARE(strip.pen(), colours::pen);
        QVERIFY(strip.shown);
        QVERIFY(!strip.selected);
        // Strips 6, 11 and so on open a new group and have a larger gap above them, so they are
        // left out here; their tops are covered by the table.
        if (i > 1 && i % 5 != 1) // within a group of five, strips are e apart
            QCOMPARE(strip.top - (made.piece(i - 1).top + h), e);
    }
}

void StripsTest::everyStripFitsInThePanel()
{
    int lowest = 0;
    int lowestFor = 0;
    for (int n = 1; n <= Board::maxStrips; ++n) {
        const Board made = support::stripBoard(n);
        QCOMPARE(made.size(), n);
        const board::Piece &last = made.piece(n);
        const int bottom = last.top + last.height;
        QVERIFY2(bottom <= 420, qPrintable(QStringLiteral("n = %1 ends at %2").arg(n).arg(bottom)));
        // The strict comparison keeps the first count that reaches the lowest point.
        if (bottom > lowest) {
            lowest = bottom;
            lowestFor = n;
        }
        // Heights are whole numbers: 350 / 350 is 1 but 350 / 351 is 0. Such strips still exist
        // and count as pieces.
        QCOMPARE(last.height == 0, n >= 351); // from 351 strips on, strips have no height
    }
    QCOMPARE(lowest, 419);
    QCOMPARE(lowestFor, 49);
}

void StripsTest::newBoardReplacesACutOne()
{
    Board made = support::stripBoard(2);
    support::cut(made, {1}, 3); // pieces 3 to 5, lime
    // The cut strip is hidden, not removed, so 2 strips and 3 parts make 5.
    QCOMPARE(made.size(), 5);
    QCOMPARE(made.deselectedBrush(), colours::cut);

    made.reset(2, 864);

    // Nothing of the cut may remain: neither the extra pieces, nor the hidden state of strip 1,
    // nor the lime brush.
    QCOMPARE(support::describe(made), support::describe(support::stripBoard(2)));
    QCOMPARE(made.deselectedBrush(), colours::strip);
}

void StripsTest::emptyBoard()
{
    Board made = support::stripBoard(0);
    // Zero strips is a valid board, unlike a default-constructed one.
    QVERIFY(made.exists());
    QCOMPARE(made.size(), 0);
    QCOMPARE(made.unitStrips(), 0);

    made.reset(3, 864);
    QCOMPARE(made.size(), 3);
    QCOMPARE(made.unitStrips(), 3);
}

void StripsTest::clearingKeepsTheCountAndTheBrush()
{
    Board none;
    none.clear(); // no board: nothing to clear
    QVERIFY(!none.exists());
    QCOMPARE(none.size(), 0);

    Board made = support::stripBoard(2);
    support::cut(made, {1, 2}, 5); // pieces 1 and 2 hidden, 3 to 12 shown
    QCOMPARE(made.size(), 12);

    made.clear();

    QVERIFY(!made.exists());
    QCOMPARE(made.size(), 0); // the hidden pieces go too
    // Only the pieces go; the strip count and the lime brush stay until a reset replaces them.
    QCOMPARE(made.unitStrips(), 2);
    QCOMPARE(made.deselectedBrush(), colours::cut);

    made.clear(); // a second clearing finds nothing to do
    QCOMPARE(made.size(), 0);
    QCOMPARE(made.unitStrips(), 2);
}

QTEST_APPLESS_MAIN(StripsTest)
#include "strips_test.moc"

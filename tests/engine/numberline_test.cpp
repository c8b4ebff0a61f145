// The number line on its own: where graduations are drawn, which one a click snaps to, how cuts
// and arrow keys move the marker, what a screen reader says of it, and fractions as typed.

#include "engine/numberline.h"

#include <QTest>

#include <vector>

// Checks engine::NumberLine, the text that tells its marker's position and the reading of typed
// fractions. QtTest feeds the rows of each _data method one by one to the method of the same name,
// and no line outlives its row. A line is given by its units and the divisions in each unit;
// graduations and the marker both count divisions from 0, so 0 to 2 in sixths runs from 0 to 12.
// The metatype declared here lets a std::vector<int> be a table column.
Q_DECLARE_METATYPE(std::vector<int>)

class NumberLineTest : public QObject
{
    Q_OBJECT

private slots:
    void geometry_data();
    void geometry();
    void snapping_data();
    void snapping();
    void marker_data();
    void marker();
    void cuttingLimit();
    void typedFractions_data();
    void typedFractions();
};

void NumberLineTest::geometry_data()
{
    QTest::addColumn<int>("units");
    QTest::addColumn<int>("divisions");
    QTest::addColumn<int>("graduation");
    QTest::addColumn<int>("x");

    QTest::newRow("start") << 1 << 4 << 0 << 0;
    QTest::newRow("3/4") << 1 << 4 << 3 << 600;
    QTest::newRow("end of an uncut line") << 1 << 1 << 1 << 800;
    QTest::newRow("thirds round down") << 1 << 3 << 1 << 266;
    QTest::newRow("7/6 on 0 to 2") << 2 << 6 << 7 << 466;
    QTest::newRow("end of 0 to 2") << 2 << 6 << 12 << 800;
}

void NumberLineTest::geometry()
{
    QFETCH(int, units);
    QFETCH(int, divisions);
    QFETCH(int, graduation);
    QFETCH(int, x);
    QCOMPARE(engine::NumberLine(units, divisions).x(graduation, 800), x);
}

void NumberLineTest::snapping_data()
{
    QTest::addColumn<int>("units");
    QTest::addColumn<int>("divisions");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("graduation");

    QTest::newRow("just before midway") << 1 << 4 << 99 << 0;
    // Graduations stand 200 apart here, so 100 is exactly halfway between 0 and 1, and the tie
    // goes to the greater one.
    QTest::newRow("midway goes right") << 1 << 4 << 100 << 1;
    QTest::newRow("on a graduation") << 1 << 4 << 600 << 3;
    // A click outside the line is held to the nearer end, here graduation 0 or 4.
    QTest::newRow("left of the line") << 1 << 4 << -50 << 0;
    QTest::newRow("right of the line") << 1 << 4 << 900 << 4;
    QTest::newRow("0 to 2 in fifths") << 2 << 5 << 410 << 5;
    // Sixtieths stand about 13.3 apart, so halfway is about 6.7 and 7 already snaps to 1. Drawing
    // drops less than one unit of x, well under that half, which lets the round trip in snapping()
    // hold even at this cut.
    QTest::newRow("finest cut") << 1 << 60 << 7 << 1;
}

void NumberLineTest::snapping()
{
    QFETCH(int, units);
    QFETCH(int, divisions);
    QFETCH(int, x);
    QFETCH(int, graduation);
    const engine::NumberLine line(units, divisions);
    QCOMPARE(line.graduationAt(x, 800), graduation);
    // Every graduation drawn snaps back to itself.
    for (int g = 0; g <= line.graduations(); ++g)
        QCOMPARE(line.graduationAt(line.x(g, 800), 800), g);
}

void NumberLineTest::marker_data()
{
    QTest::addColumn<int>("units");
    QTest::addColumn<std::vector<int>>("steps"); // a cut in k is k, a move by m is -100 + m
    QTest::addColumn<int>("marker");
    QTest::addColumn<int>("divisions");
    QTest::addColumn<QString>("said");

    QTest::newRow("uncut") << 1 << std::vector<int>{} << 0 << 1 << "0 sur 1, sur le 0";
    QTest::newRow("one half") << 1 << std::vector<int>{2, -99} << 1 << 2 << "1 sur 2, entre 0 et 1";
    // The marker stands at 1 of 2 when each part is cut in 2 again: marker and divisions both
    // double, and 2 of 4 is the same point.
    QTest::newRow("a cut keeps the point") << 1 << std::vector<int>{2, -99, 2} << 2 << 4 << "2 sur 4, entre 0 et 1";
    QTest::newRow("3 on 4") << 1 << std::vector<int>{2, 2, -97} << 3 << 4 << "3 sur 4, entre 0 et 1";
    QTest::newRow("stops at the end") << 1 << std::vector<int>{3, -90} << 3 << 3 << "3 sur 3, sur le 1";
    QTest::newRow("stops at 0") << 1 << std::vector<int>{3, -99, -105} << 0 << 3 << "0 sur 3, sur le 0";
    // The number after "sur" is the divisions of one unit, not of the whole line, so a marker past
    // 1 is said as 5 on 4.
    QTest::newRow("past 1 on 0 to 2") << 2 << std::vector<int>{2, 2, -95} << 5 << 4 << "5 sur 4, entre 1 et 2";
    QTest::newRow("on 2") << 2 << std::vector<int>{5, -50} << 10 << 5 << "10 sur 5, sur le 2";
}

void NumberLineTest::marker()
{
    QFETCH(int, units);
    QFETCH(std::vector<int>, steps);
    QFETCH(int, marker);
    QFETCH(int, divisions);
    QFETCH(QString, said);
    engine::NumberLine line(units);
    // Order matters, as a move counts divisions of the size left by the cuts before it. Any step
    // that is not positive is a move: -97 moves by 3 and -105 by -5.
    for (int step : steps) {
        if (step > 0)
            line.cut(step);
        else
            line.moveMarker(step + 100);
    }
    QCOMPARE(line.marker(), marker);
    QCOMPARE(line.divisions(), divisions);
    QCOMPARE(QString::fromStdString(engine::markerPosition(line)), said);
}

void NumberLineTest::cuttingLimit()
{
    // 12 * 5 = 60 reaches the limit exactly and is allowed, while 12 * 7 = 84 is refused. Once at
    // 60, even a cut in 2 is too much.
    engine::NumberLine line(1, 12);
    QVERIFY(line.canCut(5));
    QVERIFY(!line.canCut(7));
    line.cut(5);
    QCOMPARE(line.divisions(), engine::NumberLine::maxDivisions);
    QVERIFY(!line.canCut(2));
}

void NumberLineTest::typedFractions_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("read");
    QTest::addColumn<int>("numerator");
    QTest::addColumn<int>("denominator");

    QTest::newRow("plain") << "3/4" << true << 3 << 4;
    QTest::newRow("spaces") << " 6 / 8 " << true << 6 << 8;
    QTest::newRow("not reduced") << "10/12" << true << 10 << 12;
    QTest::newRow("zero over") << "0/5" << true << 0 << 5;
    QTest::newRow("over zero") << "3/0" << false << 0 << 0;
    QTest::newRow("no bar") << "3" << false << 0 << 0;
    QTest::newRow("words") << "trois quarts" << false << 0 << 0;
    QTest::newRow("trailing text") << "3/4x" << false << 0 << 0;
    QTest::newRow("negative") << "-1/2" << false << 0 << 0;
    QTest::newRow("too long") << "12345/2" << false << 0 << 0;
    QTest::newRow("empty") << "" << false << 0 << 0;
}

void NumberLineTest::typedFractions()
{
    QFETCH(QString, typed);
    QFETCH(bool, read);
    QFETCH(int, numerator);
    QFETCH(int, denominator);
    const std::optional<engine::Fraction> fraction = engine::readFraction(typed.toStdString());
    // A failed QCOMPARE leaves the method, so the optional is dereferenced below only when it
    // holds a fraction. The zeros in the refused rows just fill their columns.
    QCOMPARE(fraction.has_value(), read);
    if (read)
        QCOMPARE(*fraction, (engine::Fraction{numerator, denominator}));
}

QTEST_APPLESS_MAIN(NumberLineTest)
#include "numberline_test.moc"

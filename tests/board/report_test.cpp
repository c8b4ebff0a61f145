// The report of a board: its counts, its total, its fractions and their arithmetic.

#include "board/report.h"
#include "coreboard.h"
#include "support/sketch.h"

#include <QTest>

#include <map>

// Checks the figures computed from a board without opening a window. Qt Test calls a function
// ending in _data first, then runs its partner once per row. For the report, a row's recipe is
// played into a board, board::report measures it, and board::reportLines turns the measurements
// into numbered French lines that are compared with the expected ones. The arithmetic and the
// wording of totals are also tested directly, with no board involved. The tests share no state, so
// their order does not matter.
class ReportTest : public QObject
{
    Q_OBJECT

private slots:
    void lcmAndGcd_data();
    void lcmAndGcd();
    void report_data();
    void report();
    void emptyBoardReportsOnlyTheCount();
    void totalText_data();
    void totalText();
};

void ReportTest::lcmAndGcd_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("lcm");
    QTest::addColumn<int>("gcd");
    QTest::newRow("1 and 5") << 1 << 5 << 5 << 1;
    QTest::newRow("4 and 6") << 4 << 6 << 12 << 2;
    QTest::newRow("6 and 4") << 6 << 4 << 12 << 2;
    QTest::newRow("6 and 6") << 6 << 6 << 6 << 6;
    QTest::newRow("3 and 1") << 3 << 1 << 3 << 1;
    QTest::newRow("7 and 11") << 7 << 11 << 77 << 1;
    // The lcm is the full product here, 214358881 * 10 = 2143588810, just under the 32-bit limit
    // of 2147483647.
    QTest::newRow("11^8 and 10") << 214358881 << 10 << 2143588810 << 1;
    // The product of these two does not fit in 32 bits although their lcm does, so lcm must not
    // form a * b in an int before dividing by the gcd.
    QTest::newRow("largest 32-bit values") << 2147483647 << 2147483647 << 2147483647 << 2147483647;
}

void ReportTest::lcmAndGcd()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, lcm);
    QFETCH(int, gcd);
    QCOMPARE(board::lcm(a, b), lcm);
    QCOMPARE(board::gcd(a, b), gcd);
    QCOMPARE(board::gcd(-a, b), gcd); // never negative
}

void ReportTest::report_data()
{
    QTest::addColumn<QString>("recipe");
    QTest::addColumn<QStringList>("lines"); // lines 1 to 8
    QTest::addColumn<int>("sizeRuns");
    // Builds the eight expected lines from n, the sum of the numerators over the common
    // denominator l, and g, their gcd: n = 3, l = 6, g = 3 gives "3 sur 6", then "1 sur 2". The
    // total is passed as text because it comes from rounded decimals and cannot be derived from n
    // and l.
    auto lines = [](int pieces, bool same, const char *total, int n, int l, int g) {
        const QString over = QStringLiteral(" sur ");
        return QStringList{QStringLiteral("Nombre de morceaux :%1").arg(pieces),
                           same ? QStringLiteral("Tous identiques !") : QStringLiteral("Pas tous identiques !"),
                           QString::fromUtf8(total),
                           QStringLiteral("sommeDividents : %1").arg(n),
                           QStringLiteral("ppcm : %1").arg(l),
                           QStringLiteral("Fraction : %1").arg(n) + over + QString::number(l),
                           QStringLiteral("pgcd : %1").arg(g),
                           QStringLiteral("Fraction réduite : %1").arg(n / g) + over + QString::number(l / g)};
    };
    QTest::newRow("two halves: exactly 1") << "1 1/2" << lines(2, true, "Total :1", 2, 2, 2) << 1;
    QTest::newRow("four quarters: exactly 1") << "1 1/2 2,3/2" << lines(4, true, "Total :1", 4, 4, 4) << 1;
    QTest::newRow("five fifths: exactly 1") << "1 1/5" << lines(5, true, "Total :1", 5, 5, 5) << 1;
    // A total just above 1 is written with a space after the colon, an exact 1 without it. The
    // expected strings differ by that one character, so keep it when editing rows.
    QTest::newRow("ten tenths: just above 1") << "1 1/2 2,3/5" << lines(10, true, "Total : 1", 10, 10, 10) << 1;
    QTest::newRow("twenty twentieths: just above 1")
        << "1 1/2 2,3/2 4,5,6,7/5" << lines(20, true, "Total : 1", 20, 20, 20) << 1;
    // 1/7 is rounded to 0.14286 before summing, and 7 * 0.14286 = 1.00002, which is still shown as
    // 1.
    QTest::newRow("seven sevenths: 1.00002") << "1 1/7" << lines(7, true, "Total : 1", 7, 7, 7) << 1;
    QTest::newRow("three thirds: 0.99999") << "1 1/3" << lines(3, true, "Total :0.99999", 3, 3, 3) << 1;
    QTest::newRow("worked example: a half and three sixths")
        << "1 1/2 3/3" << lines(4, false, "Total : 1", 6, 6, 6) << 2;
    QTest::newRow("worked example: three sixths, 0.50001")
        << "1 1/2 3/3 -2" << lines(3, true, "Total :0.50001", 3, 6, 3) << 1;
    QTest::newRow("worked example: three strips, none cut") << "3 =" << lines(3, true, "Total :3", 3, 1, 1) << 1;
    // Strip 1 gives halves 3 and 4, strip 2 gives 5 and 6, and 6 gives quarters 7 and 8. Erasing 4
    // and 8 leaves 3, 5 and 7 with denominators 2, 2, 4: two runs, and 2/4 + 2/4 + 1/4 = 5/4.
    QTest::newRow("2-2-4: two runs") << "2 1/2 2/2 6/2 -4,8" << lines(3, false, "Total :1.25", 5, 4, 1) << 2;
    // The same sizes as the row above in another order: pieces 4, 6 and 8 remain, with
    // denominators 2, 4, 2. Runs follow the piece numbers, so equal sizes that are not neighbours
    // count separately.
    QTest::newRow("2-4-2: three runs") << "2 1/2 3/2 2/2 -5,7" << lines(3, false, "Total :1.25", 5, 4, 1) << 3;
    QTest::newRow("ten elevenths") << "1 1/11 -2" << lines(10, true, "Total :0.9091", 10, 11, 1) << 1;
    // Each cut takes the last piece made, so 13 is 1/64 = 0.015625, halfway between two
    // five-decimal values; the even last digit wins.
    QTest::newRow("1/64: a tie rounded to even")
        << "1 1/2 3/2 5/2 7/2 9/2 11/2 +13" << lines(1, true, "Total :0.01562", 1, 64, 1) << 1;
    QTest::newRow("1/14641: plain decimals")
        << "1 1/11 12/11 23/11 34/11 +45" << lines(1, true, "Total :0.00007", 1, 14641, 1) << 1;
    QTest::newRow("1/161051: plain decimals")
        << "1 1/11 12/11 23/11 34/11 45/11 +56" << lines(1, true, "Total :0.00001", 1, 161051, 1) << 1;
}

void ReportTest::report()
{
    QFETCH(QString, recipe);
    QFETCH(QStringList, lines);
    QFETCH(int, sizeRuns);
    const board::Board made = boardtest::played(recipe.toStdString());

    const board::Report measured = board::report(made);

    QCOMPARE(measured.tally.shown, lines[0].section(QLatin1Char(':'), 1).toInt());
    QCOMPARE(measured.tally.sizeRuns, sizeRuns);
    // Keyed by line index, so the lines may come in any order; emplace fails on an index already
    // present, which exposes a duplicate.
    std::map<int, QString> written;
    for (const board::ReportLine &line : board::reportLines(measured, made.unitStrips(), "."))
        QVERIFY2(written.emplace(line.index, QString::fromStdString(line.text)).second, "a line written twice");
    QCOMPARE(int(written.size()), 8);
    // With exactly eight entries, a missing index would be inserted here as an empty string and
    // fail the comparison, so this also proves that the indices are 1 to 8.
    for (int i = 1; i <= 8; ++i)
        QCOMPARE(written[i], lines[i - 1]);
    const QString reduced = lines[7].section(QLatin1Char(':'), 1);
    QCOMPARE(QStringLiteral(" %1 sur %2").arg(measured.reducedNumerator()).arg(measured.reducedDenominator()), reduced);
}

void ReportTest::emptyBoardReportsOnlyTheCount()
{
    // Two ways to have nothing shown: no strip at all, or strip 1 hidden by its cut and pieces 2
    // to 7 erased. The second board still holds pieces, so the count must look at what is shown.
    for (const char *recipe : {"0", "2 1/5 -2,3,4,5,6,7"}) {
        const board::Board made = boardtest::played(recipe);
        const board::Report measured = board::report(made);
        QCOMPARE(measured.tally.shown, 0);
        const std::vector<board::ReportLine> lines = board::reportLines(measured, made.unitStrips(), ".");
        QCOMPARE(lines.size(), std::size_t(1));
        QCOMPARE(lines[0].index, 1);
        QCOMPARE(lines[0].text, std::string("Nombre de morceaux :0"));
    }
}

void ReportTest::totalText_data()
{
    QTest::addColumn<int>("d");
    QTest::addColumn<int>("count"); // count pieces of 1/d, summed term by term
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("text");
    QTest::newRow("five fifths") << 5 << 5 << "."
                                 << "1";
    QTest::newRow("three thirds") << 3 << 3 << "."
                                  << "0.99999";
    QTest::newRow("three thirds, French separator") << 3 << 3 << ","
                                                    << "0,99999";
    QTest::newRow("1/6 rounds up") << 6 << 1 << "."
                                   << "0.16667";
    QTest::newRow("1/7") << 7 << 1 << "."
                         << "0.14286";
    QTest::newRow("1/64: a tie to even") << 64 << 1 << "."
                                         << "0.01562";
    QTest::newRow("1/14641 below 0.0001") << 14641 << 1 << "."
                                          << "0.00007";
    QTest::newRow("1/14641 with the French separator") << 14641 << 1 << ","
                                                       << "0,00007";
    QTest::newRow("1/161051") << 161051 << 1 << "."
                              << "0.00001";
    // 1/300000 is about 0.0000033, which vanishes at five decimals; the text is then a bare 0
    // without separator or trailing zeros.
    QTest::newRow("1/300000: rounds to 0") << 300000 << 1 << "."
                                           << "0";
    QTest::newRow("999 strips") << 1 << 999 << "."
                                << "999";
}

void ReportTest::totalText()
{
    QFETCH(int, d);
    QFETCH(int, count);
    QFETCH(QString, separator);
    QFETCH(QString, text);
    // Each term is rounded before it is added, as in a report: three thirds sum to 3 * 0.33333 =
    // 0.99999. Dividing count by d would give 1 and miss the point of the row.
    long double total = 0;
    for (int i = 0; i < count; ++i)
        total += board::fiveDecimals(d);
    QCOMPARE(QString::fromStdString(board::totalText(total, separator.toStdString())), text);
}

// No application object is created, so tests added here must not need widgets or an event loop.
QTEST_APPLESS_MAIN(ReportTest)
#include "report_test.moc"

// The result line: its exact bytes, and reading back lines as real pupil files hold them,
// whatever locale wrote their date and whatever a hand edit did to them.

#include "pupils/resultline.h"

#include <QDate>
#include <QTest>

namespace {

// Checks the text of a result line in both directions: resultLine() must give exact UTF-8 bytes,
// and parseResultLine() must find the same values again, in lines with other date formats or
// uneven spacing too. A line whose date can't be understood is still a result, with its date text
// kept and an empty date. Lines that are cut, altered or in another encoding give no result at
// all. This conversion turns the optional standard date into a QDate, so that QCOMPARE can compare
// it and print it on failure.
QDate toQDate(const std::optional<std::chrono::year_month_day> &date)
{
    // No date becomes a null QDate, which equals the QDate() that rows use for a date that can't
    // be read.
    if (!date)
        return {};
    // A chrono month or day converts explicitly to unsigned only, hence the two steps to int.
    return QDate(int(date->year()), int(unsigned(date->month())), int(unsigned(date->day())));
}

} // namespace

class ResultLineTest : public QObject
{
    Q_OBJECT

private slots:
    void builtLine_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("activity");
        QTest::addColumn<int>("points");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("activity 1") << 3 << 1 << 12
                                    << QByteArray(
                                           "15/12/2026 -> Niveau 3 - Fractionner une unit\xc3\xa9 : 12 point(s).");
        QTest::newRow("activity 2") << 6 << 2 << 4
                                    << QByteArray("15/12/2026 -> Niveau 6 - Isoler une fraction inf\xc3\xa9rieure "
                                                  "\xc3\xa0 l'unit\xc3\xa9 : 4 point(s).");
        // The final e is written \x65 because a hex escape takes every hex digit that follows:
        // \xa9e would be read as one escape, too large for a char.
        QTest::newRow("number line") << 2 << 3 << 10
                                     << QByteArray(
                                            "15/12/2026 -> Niveau 2 - La droite gradu\xc3\xa9\x65 : 10 point(s).");
        QTest::newRow("equal fractions") << 3 << 4 << 0
                                         << QByteArray(
                                                "15/12/2026 -> Niveau 3 - Fractions \xc3\xa9gales : 0 point(s).");
        // Two-digit levels and three-digit points are written without padding or a cut.
        QTest::newRow("level 10, 100 points")
            << 10 << 2 << 100
            << QByteArray("15/12/2026 -> Niveau 10 - Isoler une fraction inf\xc3\xa9rieure \xc3\xa0 l'unit\xc3\xa9 : "
                          "100 point(s).");
    }

    void builtLine()
    {
        QFETCH(int, level);
        QFETCH(int, activity);
        QFETCH(int, points);
        QFETCH(QByteArray, line);
        const std::string built = resultLine("15/12/2026", level, activity, points);
        QCOMPARE(QByteArray::fromStdString(built), line);
        // What is built reads back as it was built.
        const std::optional<ResultLine> read = parseResultLine(built);
        QVERIFY(read);
        QCOMPARE(read->level, level);
        QCOMPARE(read->activity, activity);
        QCOMPARE(read->points, points);
        QCOMPARE(toQDate(read->date), QDate(2026, 12, 15));
    }

    void readLine_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("dateText");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("activity");
        QTest::addColumn<int>("points");
        // All that follows the date, so that the rows below vary the date alone. Each row using it
        // expects level 3, activity 1 and 12 points; those using the other ending expect 7, 2 and
        // 5.
        const QByteArray one = " -> Niveau 3 - Fractionner une unit\xc3\xa9 : 12 point(s).";
        const QByteArray two
            = " -> Niveau 7 - Isoler une fraction inf\xc3\xa9rieure \xc3\xa0 l'unit\xc3\xa9 : 5 point(s).";
        const QDate day(2026, 12, 15);
        QTest::newRow("French") << "15/12/2026" + one << QByteArray("15/12/2026") << day << 3 << 1 << 12;
        // 15 can't be a month, so the month is read first, and the year 26 means 2026.
        QTest::newRow("US, two-digit year") << "12/15/26" + one << QByteArray("12/15/26") << day << 3 << 1 << 12;
        QTest::newRow("ISO") << "2026-12-15" + two << QByteArray("2026-12-15") << day << 7 << 2 << 5;
        QTest::newRow("German") << "15.12.26" + two << QByteArray("15.12.26") << day << 7 << 2 << 5;
        // The c of "déc." is escaped as \x63, since it is a hex digit and would otherwise join the
        // escape before it.
        QTest::newRow("French month name")
            << "15 d\xc3\xa9\x63. 2026" + one << QByteArray("15 d\xc3\xa9\x63. 2026") << day << 3 << 1 << 12;
        QTest::newRow("English month name") << "15 Dec 2026" + one << QByteArray("15 Dec 2026") << day << 3 << 1 << 12;
        QTest::newRow("English month first")
            << "Dec 15, 2026" + two << QByteArray("Dec 15, 2026") << day << 7 << 2 << 5;
        QTest::newRow("full month name") << "3 juillet 2026" + one << QByteArray("3 juillet 2026") << QDate(2026, 7, 3)
                                         << 3 << 1 << 12;
        // Both readings are possible here, and the day first gives 3 April, not 4 March.
        QTest::newRow("day or month: the day first")
            << "03/04/2026" + one << QByteArray("03/04/2026") << QDate(2026, 4, 3) << 3 << 1 << 12;
        // A wrong date doesn't lose the game: level, activity and points are still expected, along
        // with the text as written.
        QTest::newRow("date that does not exist")
            << "31/02/2026" + one << QByteArray("31/02/2026") << QDate() << 3 << 1 << 12;
        QTest::newRow("no date in the text") << "mardi" + one << QByteArray("mardi") << QDate() << 3 << 1 << 12;
        // "ju" begins both juin and juillet, so no month is chosen and the date stays empty.
        QTest::newRow("month name of two months")
            << "3 ju 2026" + one << QByteArray("3 ju 2026") << QDate() << 3 << 1 << 12;
        QTest::newRow("level 10, 0 points") << QByteArray(
            "15/12/2026 -> Niveau 10 - Isoler une fraction inf\xc3\xa9rieure \xc3\xa0 l'unit\xc3\xa9 : 0 point(s).")
                                            << QByteArray("15/12/2026") << day << 10 << 2 << 0;
        // Level 11 is read like the others: the reader doesn't stop at level 10.
        QTest::newRow("level 11, 100 points") << QByteArray(
            "15/12/2026 -> Niveau 11 - Isoler une fraction inf\xc3\xa9rieure \xc3\xa0 l'unit\xc3\xa9 : 100 point(s).")
                                              << QByteArray("15/12/2026") << day << 11 << 2 << 100;
        // Spaces around the date are not part of its text, and a tab counts as a space.
        QTest::newRow("extra spaces") << QByteArray(
            "  15/12/2026   ->  Niveau  3  -  Fractionner une unit\xc3\xa9  :\t12  point(s).  ")
                                      << QByteArray("15/12/2026") << day << 3 << 1 << 12;
        QTest::newRow("number line, extra spaces")
            << QByteArray("15/12/2026  ->  Niveau\t2  -  La droite gradu\xc3\xa9\x65  :  9 point(s). ")
            << QByteArray("15/12/2026") << day << 2 << 3 << 9;
        // Spaces may be missing around the arrow, the dash and the colon; only the one between
        // "Niveau" and its number is left.
        QTest::newRow("equal fractions, missing spaces")
            << QByteArray("15/12/2026->Niveau 1-Fractions \xc3\xa9gales:10 point(s).") << QByteArray("15/12/2026")
            << day << 1 << 4 << 10;
        QTest::newRow("missing spaces") << QByteArray("15/12/2026->Niveau 3-Fractionner une unit\xc3\xa9:12 point(s).")
                                        << QByteArray("15/12/2026") << day << 3 << 1 << 12;
    }

    void readLine()
    {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, dateText);
        QFETCH(QDate, date);
        QFETCH(int, level);
        QFETCH(int, activity);
        QFETCH(int, points);
        const std::optional<ResultLine> read = parseResultLine(line.toStdString());
        QVERIFY(read);
        QCOMPARE(QByteArray::fromStdString(read->dateText), dateText);
        QCOMPARE(toQDate(read->date), date);
        QCOMPARE(read->level, level);
        QCOMPARE(read->activity, activity);
        QCOMPARE(read->points, points);
    }

    void notAResultLine_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("header") << QByteArray("Tes r\xc3\xa9sultats :");
        // Here é is the single byte E9 and not the pair C3 A9, so the activity's name doesn't
        // match.
        QTest::newRow("Windows-1252") << QByteArray("15/12/2026 -> Niveau 3 - Fractionner une unit\xe9 : 12 point(s).");
        QTest::newRow("truncated in the ending")
            << QByteArray("15/12/2026 -> Niveau 3 - Fractionner une unit\xc3\xa9 : 12 poi");
        QTest::newRow("truncated in the activity") << QByteArray("15/12/2026 -> Niveau 3 - Fractionner une uni");
        QTest::newRow("truncated after the arrow") << QByteArray("15/12/2026 ->");
        // Some text is required before the arrow: "mardi" is accepted above though it is no date,
        // but nothing at all is refused.
        QTest::newRow("no date") << QByteArray(" -> Niveau 3 - Fractionner une unit\xc3\xa9 : 12 point(s).");
        QTest::newRow("no level") << QByteArray("15/12/2026 -> Niveau - Fractionner une unit\xc3\xa9 : 12 point(s).");
        QTest::newRow("negative points") << QByteArray(
            "15/12/2026 -> Niveau 3 - Fractionner une unit\xc3\xa9 : -2 point(s).");
        // 99999999999 is above 2147483647, the largest 32-bit int; the line is refused rather than
        // given a wrapped or capped number.
        QTest::newRow("points beyond 32 bits")
            << QByteArray("15/12/2026 -> Niveau 3 - Fractionner une unit\xc3\xa9 : 99999999999 point(s).");
        QTest::newRow("number line's name cut") << QByteArray("15/12/2026 -> Niveau 2 - La droite gradu : 9 point(s).");
        QTest::newRow("equal fractions' name without its accent")
            << QByteArray("15/12/2026 -> Niveau 2 - Fractions egales : 9 point(s).");
        QTest::newRow("another activity") << QByteArray("15/12/2026 -> Niveau 3 - Colorier : 12 point(s).");
        // The line must end after "point(s).", spaces aside, so a word added there makes it no
        // result.
        QTest::newRow("text after the line")
            << QByteArray("15/12/2026 -> Niveau 3 - Fractionner une unit\xc3\xa9 : 12 point(s). bravo");
        // The size of 24 keeps both NUL bytes in the row; the literal alone would stop at "15/12".
        QTest::newRow("NUL bytes") << QByteArray("15/12\0/2026 -> Niveau 3\0", 24);
    }

    void notAResultLine()
    {
        QFETCH(QByteArray, line);
        // The view is made from pointer and size, so that NUL bytes reach the parser instead of
        // ending the text.
        QVERIFY(!parseResultLine(std::string_view(line.constData(), std::size_t(line.size()))));
    }
};

// No application object is created, as these tests need neither an event loop nor a window.
QTEST_APPLESS_MAIN(ResultLineTest)
#include "resultline_test.moc"

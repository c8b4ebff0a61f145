// A pupil file read for the teacher: which files are pupil files and which lines are games.

#include "pupils/pupilhistory.h"

#include <QTest>

namespace {

using namespace std::chrono;

// A fixed day keeps the dates in the sample files the same whenever the tests run.
constexpr sys_days today = 2026y / December / 15;

// A game of the given points and activity, played at level 3, `daysAgo` days before today.
QByteArray game(int points, int daysAgo = 1, int activity = 1)
{
    // Subtracting on a count of days crosses month ends correctly: 15 days before 15/12/2026 is
    // 30/11/2026. Day and month are written without a leading zero, so 9 days before gives
    // 6/12/2026.
    const year_month_day day(today - days(daysAgo));
    const QByteArray date = QByteArray::number(unsigned(day.day())) + '/' + QByteArray::number(unsigned(day.month()))
        + '/' + QByteArray::number(int(day.year()));
    // The line comes from resultLine itself, so reading it back also checks that the written and
    // the read formats agree. The line end lets games be joined with a plain +.
    return QByteArray::fromStdString(resultLine(date.toStdString(), 3, activity, points)) + "\r\n";
}

QByteArray pupilFile(int level, const QByteArray &games)
{
    return "Ton niveau :\r\n" + QByteArray::number(level) + "\r\nTes r\xc3\xa9sultats :\r\n" + games;
}

} // namespace

// Builds pupil files in memory, reads them with readPupilHistory and checks where their lines go:
// games, games of other activities, or unreadable lines. The sample files come from game() and
// pupilFile(), and lines written by hand cover what those two do not produce. Files that are not
// pupil files are tested apart, because they must leave the whole history empty.
class PupilHistoryTest : public QObject
{
    Q_OBJECT

private slots:
    void reading_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("games");
        QTest::addColumn<int>("unreadable");
        QTest::addColumn<int>("lastPoints");
        QTest::addColumn<bool>("lastDateRead");

        // -1 stands for "no game", which keeps it apart from a game with 0 points.
        QTest::newRow("new pupil") << pupilFile(1, {}) << 1 << 0 << 0 << -1 << false;
        QTest::newRow("one game") << pupilFile(2, game(12, 3)) << 2 << 1 << 0 << 12 << true;
        QTest::newRow("several games, the last today")
            << pupilFile(2, game(10, 9) + game(3) + game(4) + game(5) + game(6, 0)) << 2 << 5 << 0 << 6 << true;
        QTest::newRow("100 points at level 11") << pupilFile(11, game(100)) << 11 << 1 << 0 << 100 << true;
        // Two lines count as unreadable, the remark and the game line cut short. The empty line
        // and the line of spaces are passed over.
        QTest::newRow("unreadable lines counted, blank lines not")
            << pupilFile(1, game(4) + "bien jou\xe9 !\r\n\r\n  \r\n15/12/2026 -> Niveau 3 - Fraction\r\n" + game(7))
            << 1 << 2 << 2 << 7 << true;
        QTest::newRow("a line of an old Windows editor")
            << pupilFile(1, game(4) + "15/12/2026 -> Niveau 1 - Fractionner une unit\xe9 : 8 point(s).\r\n") << 1 << 2
            << 0 << 8 << true;
        // A date that cannot be read does not cost the game: its 8 points count and only the date
        // is missing.
        QTest::newRow("last date unreadable")
            << pupilFile(1, game(4) + "mardi -> Niveau 1 - Fractionner une unit\xc3\xa9 : 8 point(s).\r\n") << 1 << 2
            << 0 << 8 << false;
        // A byte-order mark, blanks around the header and the level, and bare LF line ends must
        // all be tolerated together.
        QTest::newRow("header lines from another editor")
            << QByteArray("\xEF\xBB\xBFTon niveau :  \n 4 \n") + game(11) << 4 << 1 << 0 << 11 << true;
        QTest::newRow("no third header line")
            << QByteArray("Ton niveau :\r\n2\r\n") + game(9) << 2 << 1 << 0 << 9 << true;
        // Activities 3 and 4 are neither games nor unreadable lines, so the last game is the one
        // with 4 points although three lines follow it.
        QTest::newRow("number line and equal fractions games in no figure")
            << pupilFile(2, game(4, 2) + game(12, 0, 3) + game(0, 0, 4) + game(15, 0, 3)) << 2 << 1 << 0 << 4 << true;
        QTest::newRow("third line neither header nor game")
            << QByteArray("Ton niveau :\r\n2\r\nMes notes\r\n") + game(9) << 2 << 1 << 1 << 9 << true;
    }

    void reading()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, level);
        QFETCH(int, games);
        QFETCH(int, unreadable);
        QFETCH(int, lastPoints);
        QFETCH(bool, lastDateRead);
        const PupilHistory history = readPupilHistory(file.toStdString());
        QVERIFY(history.recognised);
        QCOMPARE(history.level, level);
        QCOMPARE(int(history.games.size()), games);
        QCOMPARE(int(history.unreadableLines.size()), unreadable);
        // back() must not be called on an empty list, so the absence of games is turned into the
        // table's -1 first.
        QCOMPARE(history.games.empty() ? -1 : history.games.back().points, lastPoints);
        QCOMPARE(!history.games.empty() && history.games.back().date.has_value(), lastDateRead);
    }

    void otherActivitiesKeptApart()
    {
        const PupilHistory history
            = readPupilHistory(pupilFile(2, game(4, 2) + game(12, 1, 3) + game(6, 1, 2) + game(0, 0, 4)).toStdString());
        // Activity 2 stays with activity 1 in the ordinary games; only 3 and 4 are set apart.
        QCOMPARE(history.games.size(), std::size_t(2));
        QList<int> others;
        for (const ResultLine &line : history.otherActivityGames)
            others << line.activity << line.points;
        // The list holds activity then points for each game in file order: 3 with 12 points, then
        // 4 with 0.
        QCOMPARE(others, QList<int>({3, 12, 4, 0}));
        QVERIFY(history.unreadableLines.empty());
    }

    void linesKeptAsWritten()
    {
        const QByteArray odd = "bien jou\xe9 !";
        const PupilHistory history = readPupilHistory((pupilFile(1, game(4)) + odd + "\n" + game(7)).toStdString());
        QCOMPARE(history.lines.size(), std::size_t(6));
        QCOMPARE(QByteArray::fromStdString(history.lines[4]), odd);
        QCOMPARE(history.games.size(), std::size_t(2));
        QCOMPARE(history.unreadableLines, std::vector<std::size_t>{4});
    }

    void notAPupilFile_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("first line only") << QByteArray("Ton niveau :\r\n");
        QTest::newRow("level not a number") << QByteArray("Ton niveau :\r\ntrois\r\n");
        QTest::newRow("another first line") << QByteArray("Mon niveau :\r\n3\r\n");
        QTest::newRow("Windows-1252 text") << QByteArray("Liste des \xe9l\xe8ves\r\n");
        // The length is given because the text contains NUL bytes and would otherwise end at the
        // first one.
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    }

    void notAPupilFile()
    {
        QFETCH(QByteArray, file);
        // The view takes its length from the array, so NUL bytes inside the file reach the reader.
        const PupilHistory history = readPupilHistory(std::string_view(file.constData(), std::size_t(file.size())));
        QVERIFY(!history.recognised);
        QVERIFY(history.games.empty());
        QVERIFY(history.lines.empty());
    }
};

QTEST_APPLESS_MAIN(PupilHistoryTest)
#include "pupilhistory_test.moc"

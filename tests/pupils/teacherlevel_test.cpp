// The teacher's levels in a pupil file and the class's open activities: their lines read back
// as written, skipped by every reader of results, and the latest level set honoured before the
// games played after it.

#include "pupils/activitylevel.h"
#include "pupils/classactivities.h"
#include "pupils/pupilhistory.h"
#include "pupils/resultline.h"
#include "pupils/teacherlevel.h"

#include <QTest>

namespace {

using namespace std::chrono;

// Makes the lines of a pupil's file with the program's own writers, then hands them to the line
// parser, to the choice of a level and to the reading of a whole file. The data tables hold Qt
// strings built by two small helpers, turned back into std::string just before the call under
// test. The class's open activities are tested apart, from bytes to flags and back through text.
// One fixed time serves all the lines, so that no result depends on the clock.
const local_seconds noon = local_days(2026y / December / 15) + 12h + 4min + 5s;

// toStdString gives UTF-8, so the accents and the long dash of a teacher's line reach the reader
// as the bytes they were written with.
std::vector<std::string> stdLines(const QStringList &lines)
{
    std::vector<std::string> all;
    for (const QString &line : lines)
        all.push_back(line.toStdString());
    return all;
}

// The key must be that of a row of core::activities, since the row found is used without a test.
QString teacher(const char *key, int level)
{
    const std::optional<std::size_t> row = core::activityWithKey(key);
    return QString::fromStdString(pupils::teacherLevelLine({*row, level, noon, "mmartin"}));
}

// These games are dated the day before noon's lines, even where a table puts them after one: the
// order of the lines counts, not their dates.
QString droite(int level, int points)
{
    return QString::fromStdString(resultLine("14/12/2026", level, 3, points));
}

} // namespace

class TeacherLevelTest : public QObject
{
    Q_OBJECT

private slots:
    void lineWrittenAndReadBack()
    {
        // The row number is not what is written: row 1 comes out as its key, "droite". The name
        // holds a space, so the reader must take everything after "par", not one word.
        const pupils::TeacherLevel change{1, 3, noon, "Mme Martin"};
        const std::string line = pupils::teacherLevelLine(change);
        QCOMPARE(QString::fromStdString(line),
                 QStringLiteral("Niveau fixé par l'enseignant : droite 3 — le 2026-12-15T12:04:05 par Mme Martin"));
        QCOMPARE(pupils::parseTeacherLevelLine(line), std::optional(change));
        // Older games and views skip it: it is no result line.
        QVERIFY(!parseResultLine(line));
    }

    void otherLinesRefused_data()
    {
        QTest::addColumn<QString>("line");
        // Each of the first four rows spoils one part of a well-formed line: the key, the level,
        // the month (13) or the end. The last is a sound line of the other kind.
        QTest::newRow("a key no row has")
            << QStringLiteral("Niveau fixé par l'enseignant : volcan 3 — le 2026-12-15T12:04:05 par x");
        QTest::newRow("no level") << QStringLiteral("Niveau fixé par l'enseignant : droite — le 2026-12-15T12:04:05 par x");
        QTest::newRow("a bad time") << QStringLiteral("Niveau fixé par l'enseignant : droite 2 — le 2026-13-15T12:04:05 par x");
        QTest::newRow("cut short") << QStringLiteral("Niveau fixé par l'enseignant : droite 2 — le 2026-12-15");
        QTest::newRow("a result line") << droite(2, 5);
    }

    void otherLinesRefused()
    {
        QFETCH(QString, line);
        QVERIFY(!pupils::parseTeacherLevelLine(line.toStdString()));
    }

    // The level an activity's next game starts from: the latest teacher's line of that activity,
    // then the games after it, as before.
    void activityLevelFromTheLatestTeacherLine_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("expected");
        // The two games alone would lead to level 3; the line after them brings the level back to
        // 1.
        QTest::newRow("lowered after two levels passed")
            << QStringList{droite(1, 12), droite(2, 14), teacher("droite", 1)} << 1;
        // The 4 points at level 1 are no pass, and a game below the level set does not pull it
        // down from 3.
        QTest::newRow("raised, then a game below it keeps it")
            << QStringList{teacher("droite", 3), droite(1, 4)} << 3;
        QTest::newRow("a game passed after it goes on from it")
            << QStringList{teacher("droite", 1), droite(1, 11)} << 2;
        // Both lines bear the same time, so only their place in the file can tell which is the
        // latest.
        QTest::newRow("the latest of two lines") << QStringList{teacher("droite", 4), teacher("droite", 2)} << 2;
        // The game passed at level 1 gives 2; were the line of "egales" counted, the answer would
        // be 4.
        QTest::newRow("another activity's line changes nothing")
            << QStringList{droite(1, 12), teacher("egales", 4)} << 2;
        // The line itself keeps the 9; it is activityLevel that brings it down to its last
        // argument, 4.
        QTest::newRow("capped at the last level") << QStringList{teacher("droite", 9)} << 4;
    }

    void activityLevelFromTheLatestTeacherLine()
    {
        QFETCH(QStringList, lines);
        QFETCH(int, expected);
        // The 3 is the number droite() puts in its result lines, so that those games are the ones
        // counted; the 4 is the highest level that can be returned.
        QCOMPARE(pupils::activityLevel(stdLines(lines), 3, 4), expected);
    }

    // The view's reading of a file: the teacher's lines are known, never unreadable.
    void historyKnowsTheLines()
    {
        // Two lines of different kinds follow the header, and each must land in its own list: the
        // game of "droite" among the other activities' games, the teacher's line among the levels,
        // with "bandes" turned back into row 0.
        const PupilHistory history = readPupilHistory(
            "Ton niveau :\r\n2\r\nTes résultats :\r\n" + droite(1, 12).toStdString() + "\r\n"
            + teacher("bandes", 2).toStdString() + "\r\n");
        QVERIFY(history.unreadableLines.empty());
        QCOMPARE(history.teacherLevels.size(), std::size_t(1));
        QCOMPARE(history.teacherLevels[0].activity, std::size_t(0));
        QCOMPARE(history.otherActivityGames.size(), std::size_t(1));
    }

    void classActivitiesRead_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<bool>>("open");
        // The number of flags follows the activities' table, so a new activity needs no change
        // here as long as "droite" stays in row 1.
        const qsizetype rows = qsizetype(core::activities.size());
        QList<bool> all(rows, true);
        QTest::newRow("no file") << QByteArray() << all;
        QList<bool> droiteClosed = all;
        droiteClosed[1] = false;
        QTest::newRow("one closed") << QByteArray("droite=fermee\r\n") << droiteClosed;
        // An unknown key, an unknown value and a note come before the one line that counts. The
        // lines end in \n here and in \r\n in the row above: both must be read.
        QTest::newRow("lines not understood open what they do not close")
            << QByteArray("volcan=fermee\ndroite=peut-etre\n# note\ndroite=fermee\n") << droiteClosed;
        QTest::newRow("closed, then opened") << QByteArray("droite=fermee\ndroite=ouverte\n") << all;
    }

    void classActivitiesRead()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<bool>, open);
        const pupils::ClassActivities read = pupils::parseClassActivities(bytes.toStdString());
        // Copied into a QList<bool>, the type of the table's column, so that the two can be
        // compared.
        QCOMPARE(QList<bool>(read.open.begin(), read.open.end()), open);
        // Written and read again, the same.
        QCOMPARE(pupils::parseClassActivities(pupils::classActivitiesText(read)), read);
    }
};

QTEST_APPLESS_MAIN(TeacherLevelTest)
#include "teacherlevel_test.moc"

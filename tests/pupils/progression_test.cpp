// What a game with points leaves: the level after it, the line it adds to the pupil's file and
// what the end-of-game panel says.

#include "pupils/progression.h"

#include <QTest>

// Checks how a level, an activity and a score become the next level, the line for the pupil's file
// and the text of the end-of-game panel. Rows go through pupils::gameResult, and the object it
// returns is handed on to endOfGameMessage, so the panel is judged on the same result as the line.
// The date is passed in as text, which keeps the expected lines independent of the clock.
class ProgressionTest : public QObject
{
    Q_OBJECT

private slots:
    void gameResult_data();
    void gameResult();
};

// The rows stand on both sides of the threshold: 9 points keep the level, 10 raise it by one. 14
// points at level 6 still give 7, so extra points do not skip a level, and level 10 leads to 11,
// so 10 is no ceiling.
void ProgressionTest::gameResult_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("activity");
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("levelAfter");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("message");

    QTest::newRow("10 points at level 1")
        << 1 << 1 << 10 << 2 << QByteArray("15/12/2026 -> Niveau 1 - Fractionner une unité : 10 point(s).")
        << QByteArray("Bravo !\rTu passes au niveau 2.");
    QTest::newRow("9 points at level 1") << 1 << 1 << 9 << 1
                                         << QByteArray("15/12/2026 -> Niveau 1 - Fractionner une unité : 9 point(s).")
                                         << QByteArray("Pas assez de points.\rTu restes au niveau 1.");
    QTest::newRow("1 point at level 5") << 5 << 1 << 1 << 5
                                        << QByteArray("15/12/2026 -> Niveau 5 - Fractionner une unité : 1 point(s).")
                                        << QByteArray("Pas assez de points.\rTu restes au niveau 5.");
    QTest::newRow("promoted at level 6")
        << 6 << 2 << 14 << 7
        << QByteArray("15/12/2026 -> Niveau 6 - Isoler une fraction inférieure à l'unité : 14 point(s).")
        << QByteArray("Bravo !\rTu passes au niveau 7.");
    QTest::newRow("9 points at level 10")
        << 10 << 2 << 9 << 10
        << QByteArray("15/12/2026 -> Niveau 10 - Isoler une fraction inférieure à l'unité : 9 point(s).")
        << QByteArray("Pas assez de points.\rTu restes au niveau 10.");
    QTest::newRow("10 points at level 10")
        << 10 << 2 << 10 << 11
        << QByteArray("15/12/2026 -> Niveau 10 - Isoler une fraction inférieure à l'unité : 10 point(s).")
        << QByteArray("Bravo !\rTu passes au niveau 11.");
}

void ProgressionTest::gameResult()
{
    QFETCH(int, level);
    QFETCH(int, activity);
    QFETCH(int, points);
    QFETCH(int, levelAfter);
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, message);

    const pupils::GameResult result = pupils::gameResult(level, activity, points, "15/12/2026");

    QCOMPARE(result.levelPlayed, level);
    QCOMPARE(result.levelAfter, levelAfter);
    // The promotion flag has to agree with the two levels: 6 to 7 is a promotion, 5 to 5 is not.
    QCOMPARE(result.promoted(), levelAfter != level);
    QCOMPARE(QByteArray::fromStdString(result.line), line);
    QCOMPARE(QByteArray::fromStdString(pupils::endOfGameMessage(result)), message);
}

QTEST_APPLESS_MAIN(ProgressionTest)
#include "progression_test.moc"

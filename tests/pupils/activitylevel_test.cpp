// The level of a pupil in the number line and the equal fractions activities, read back from the
// result lines of a pupil file that also holds the strips' games.

#include "coretest.h"

#include "pupils/activitylevel.h"
#include "pupils/progression.h"
#include "pupils/resultline.h"

namespace {

// Builds pupil files line by line and checks the level pupils::activityLevel finds in them for one
// activity. The rows agree on one rule: each readable line of that activity counts for its level,
// or the next one if its points reach pointsToPass, and the highest counts, held between 1 and the
// last level. These numbers are the activities as resultLine() and activityLevel() take them.
constexpr int strips = 1;
constexpr int numberLine = 3;
constexpr int equalFractions = 4;

// A pupil file at strips level 6 holding these result lines.
QByteArrayList pupilFile(const QByteArrayList &results)
{
    // The 6 in this header is the strips' level and must not leak into the answer: with no result
    // lines, the number line is still at 1.
    return QByteArrayList{"Ton niveau :", "6", "Tes r\xc3\xa9sultats :"} + results;
}

// The date is the same on each line made here, so these lines differ only in level, activity and
// points.
QByteArray game(int level, int activity, int points)
{
    return QByteArray::fromStdString(resultLine("15/12/2026", level, activity, points));
}

} // namespace

class ActivityLevelTest : public QObject
{
    Q_OBJECT

private slots:
    void levelReadFromTheLines_data()
    {
        QTest::addColumn<QByteArrayList>("lines");
        QTest::addColumn<int>("activity");
        QTest::addColumn<int>("expected");
        QTest::newRow("never played") << pupilFile({}) << numberLine << 1;
        QTest::newRow("strips games only") << pupilFile({game(5, strips, 12), game(6, 2, 3)}) << numberLine << 1;
        QTest::newRow("promoted") << pupilFile({game(1, numberLine, pupils::pointsToPass)}) << numberLine << 2;
        QTest::newRow("not promoted") << pupilFile({game(2, numberLine, pupils::pointsToPass - 1)}) << numberLine << 2;
        // The three lines give 2, 3 and 1. The highest is kept, so replaying level 1 badly
        // afterwards takes nothing away.
        QTest::newRow("highest, not last")
            << pupilFile({game(1, equalFractions, 12), game(2, equalFractions, 11), game(1, equalFractions, 4)})
            << equalFractions << 3;
        QTest::newRow("last level passed stays last")
            << pupilFile({game(3, equalFractions, 15)}) << equalFractions << 3;
        QTest::newRow("level beyond the last") << pupilFile({game(9, numberLine, 2)}) << numberLine << 3;
        // 12 points would pass to the next level, but 2147483647 + 1 overflows an int, so the
        // level has to be bounded before the step. The e is written \x65 because a plain e after
        // \xa9 would be read as one more hex digit.
        QTest::newRow("level beyond any int step")
            << pupilFile({"15/12/2026 -> Niveau 2147483647 - La droite gradu\xc3\xa9\x65 : 12 point(s)."}) << numberLine
            << 3;
        QTest::newRow("level 0 of an edited line")
            << pupilFile({"15/12/2026 -> Niveau 0 - La droite gradu\xc3\xa9\x65 : 3 point(s)."}) << numberLine << 1;
        QTest::newRow("mixed with strips lines, number line")
            << pupilFile({game(6, 2, 12), game(1, numberLine, 10), game(7, 2, 4), game(1, equalFractions, 3),
                          game(2, numberLine, 5)})
            << numberLine << 2;
        QTest::newRow("mixed with strips lines, equal fractions")
            << pupilFile({game(6, 2, 12), game(1, numberLine, 10), game(7, 2, 4), game(1, equalFractions, 3),
                          game(2, numberLine, 5)})
            << equalFractions << 1;
        QTest::newRow("hand-edited spacing")
            << pupilFile({"  15/12/2026->Niveau  2 -Fractions \xc3\xa9gales:\t11  point(s).  "}) << equalFractions << 3;
        // Here the é is the single byte \xe9 instead of the two bytes of UTF-8, and the line must
        // still count: level 2 passed gives 3.
        QTest::newRow("Windows-1252") << pupilFile({"15/12/2026 -> Niveau 2 - La droite gradu\xe9\x65 : 10 point(s)."})
                                      << numberLine << 3;
        // The first three lines are cut short, undated or wrongly named. Had one of them been read
        // as level 3, the answer would be 3 and not the 2 earned by the last line.
        QTest::newRow("unreadable lines skipped")
            << pupilFile({"15/12/2026 -> Niveau 3 - La droite gradu", "Niveau 3 - La droite gradu\xc3\xa9\x65 : 12",
                          "15/12/2026 -> Niveau 3 - La droite : 12 point(s).", game(1, numberLine, 10)})
            << numberLine << 2;
    }

    void levelReadFromTheLines()
    {
        QFETCH(QByteArrayList, lines);
        QFETCH(int, activity);
        QFETCH(int, expected);
        QCOMPARE(pupils::activityLevel(stdLines(lines), activity, 3), expected);
    }
};

QTEST_APPLESS_MAIN(ActivityLevelTest)
#include "activitylevel_test.moc"

// The class overview's figures: pupils per level and games per week.

#include "pupils/classoverview.h"

#include <QTest>

namespace {

using namespace std::chrono;

constexpr sys_days today = 2026y / December / 16; // a Wednesday

PupilHistory pupil(int level, const std::vector<std::string> &dates)
{
    std::string file = "Ton niveau :\r\n" + std::to_string(level) + "\r\nTes résultats :\r\n";
    for (const std::string &date : dates)
        file += resultLine(date, level, 1, 5) + "\r\n";
    return readPupilHistory(file);
}

std::vector<const PupilHistory *> pointers(const std::vector<PupilHistory> &pupils)
{
    std::vector<const PupilHistory *> all;
    for (const PupilHistory &pupil : pupils)
        all.push_back(&pupil);
    return all;
}

QList<int> toList(const auto &counts) { return QList<int>(counts.begin(), counts.end()); }

} // namespace

class ClassOverviewTest : public QObject
{
    Q_OBJECT

private slots:
    void levels()
    {
        const std::vector<PupilHistory> pupils{pupil(1, {}),
                                               pupil(3, {}),
                                               pupil(3, {}),
                                               pupil(10, {}),
                                               pupil(11, {}),
                                               pupil(0, {}),
                                               readPupilHistory("pas un élève")};
        QCOMPARE(toList(pupilsPerLevel(pointers(pupils))), QList<int>({2, 0, 2, 0, 0, 0, 0, 0, 0, 2}));
    }

    void weeks()
    {
        // Monday 14 December starts the current week; Sunday 13 ends the one before.
        const std::vector<PupilHistory> pupils{
            pupil(2, {"14/12/2026", "16/12/2026", "13/12/2026", "07/12/2026", "30/11/2026", "29/11/2026"}),
            pupil(4, {"2026-12-15", "mardi", "01/01/2020", "17/12/2026"}),
        };
        QCOMPARE(toList(gamesPerWeek(pointers(pupils), today, 3)), QList<int>({1, 2, 4}));
        QCOMPARE(toList(gamesPerWeek(pointers(pupils), today, 0)), QList<int>());
    }

    void startOfWeek()
    {
        QCOMPARE(::startOfWeek(today), sys_days(2026y / December / 14));
        QCOMPARE(::startOfWeek(sys_days(2026y / December / 14)), sys_days(2026y / December / 14));
        QCOMPARE(::startOfWeek(sys_days(2026y / December / 20)), sys_days(2026y / December / 14));
    }
};

QTEST_APPLESS_MAIN(ClassOverviewTest)
#include "classoverview_test.moc"

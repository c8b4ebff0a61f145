// The status of a pupil, the rule as a table: who has finished, never played, stopped
// playing, struggles (low or falling points) or progresses.

#include "pupils/pupilstatus.h"

#include <QTest>

namespace {

using namespace std::chrono;

// Builds short histories of games and checks the status drawn from them against a fixed day, so
// that results don't depend on the clock. Rows give points and the age of the last game; games()
// turns them into dated games, pupilStatus() judges them, and the kind, the recent average and the
// days of inactivity are compared. Several rows meet two conditions at once and so fix which kind
// wins. With more than one activity, the lists go through mergedGames() before they are judged.
constexpr sys_days today = 2026y / December / 15;

// Games of these points, one a day, the last one `lastDaysAgo` days before today.
std::vector<PlayedGame> games(const QList<int> &points, int lastDaysAgo = 0)
{
    // Oldest first, all at level 3 whatever level the pupil has: games({12, 14}, 30) gives 12
    // points 31 days ago and 14 points 30 days ago. The activity keeps its default, which callers
    // change when they need another.
    std::vector<PlayedGame> played;
    for (qsizetype i = 0; i < points.size(); ++i)
        played.push_back({today - days(lastDaysAgo + points.size() - 1 - i), 3, points[i]});
    return played;
}

} // namespace

// QTest columns carry values through Qt's metatypes. The macro specialises a Qt template, so it
// has to stand outside the unnamed namespace and the class.
Q_DECLARE_METATYPE(PupilStatus::Kind)

class PupilStatusTest : public QObject
{
    Q_OBJECT

private slots:
    void status_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<int>>("points");
        QTest::addColumn<int>("lastDaysAgo");
        QTest::addColumn<PupilStatus::Kind>("kind");
        QTest::addColumn<double>("recent");
        QTest::addColumn<bool>("falling");
        using Kind = PupilStatus::Kind;
        // -1.0 stands for "no average": status() puts it in place of an empty optional, and no
        // average of points can equal it.
        QTest::newRow("never played") << 1 << QList<int>{} << 0 << Kind::NeverPlayed << -1.0 << false;
        QTest::newRow("finished, whatever the points")
            << 11 << QList<int>{1, 1, 1} << 40 << Kind::Finished << 1.0 << false;
        QTest::newRow("level 10 is not finished")
            << 10 << QList<int>{8, 9, 7} << 0 << Kind::Progressing << 8.0 << false;
        // The points are low as well, so this row also fixes that inactivity is told before
        // difficulty.
        QTest::newRow("inactive for 14 days") << 4 << QList<int>{1, 1, 1} << 14 << Kind::Inactive << 1.0 << false;
        QTest::newRow("13 days is not inactive") << 4 << QList<int>{8, 8, 8} << 13 << Kind::Progressing << 8.0 << false;
        // Only the last five games are averaged: (1 + 5 + 6 + 6 + 1) / 5 = 3.8. The 12 and the 10
        // before them are left out, and falling stays false.
        QTest::newRow("last five well below the pass mark")
            << 3 << QList<int>{12, 10, 1, 5, 6, 6, 1} << 0 << Kind::Struggling << 3.8 << false;
        // 15 points over five games make 3.0; leaving the zeros out would give 7.5 and no
        // difficulty.
        QTest::newRow("games of 0 points count")
            << 2 << QList<int>{6, 0, 0, 9, 0} << 0 << Kind::Struggling << 3.0 << false;
        QTest::newRow("average at the threshold is no difficulty")
            << 2 << QList<int>{5, 5, 5, 5, 5} << 0 << Kind::Progressing << 5.0 << false;
        QTest::newRow("averaging 7 without promotion progresses")
            << 5 << QList<int>{7, 7, 7, 7, 7, 7, 7, 7} << 0 << Kind::Progressing << 7.0 << false;
        // The five games before average 9.6 and the last five 6.4, a fall of 3.2. As 6.4 is no low
        // average, the fall alone makes this a difficulty.
        QTest::newRow("falling by 3 points")
            << 6 << QList<int>{10, 9, 10, 9, 10, 7, 6, 6, 7, 6} << 0 << Kind::Struggling << 6.4 << true;
        // A fall of 4 points, larger than in the row above, but an average of 11 keeps it from
        // counting.
        QTest::newRow("falling but still above the pass mark")
            << 6 << QList<int>{15, 15, 15, 15, 15, 11, 11, 11, 11, 11} << 0 << Kind::Progressing << 11.0 << false;
        QTest::newRow("two low games tell nothing yet")
            << 1 << QList<int>{0, 1} << 0 << Kind::TooFewGames << 0.5 << false;
        QTest::newRow("three games are judged") << 1 << QList<int>{2, 1, 2} << 0 << Kind::Struggling << 5.0 / 3 << false;
        // A level kept for 22 days over 22 games, none passed, the average above the difficulty.
        QTest::newRow("long plateau")
            << 6 << QList<int>(22, 6) << 0 << Kind::Stagnating << 6.0 << false;
        QTest::newRow("plateau too short in days")
            << 6 << QList<int>(20, 6) << 0 << Kind::Progressing << 6.0 << false;
        QTest::newRow("a low plateau is a difficulty first")
            << 6 << QList<int>(22, 3) << 0 << Kind::Struggling << 3.0 << false;
    }

    void status()
    {
        QFETCH(int, level);
        QFETCH(QList<int>, points);
        QFETCH(int, lastDaysAgo);
        QFETCH(PupilStatus::Kind, kind);
        QFETCH(double, recent);
        QFETCH(bool, falling);
        const std::vector<PlayedGame> played = games(points, lastDaysAgo);
        const PupilStatus status = pupilStatus(level, played, today);
        QCOMPARE(status.kind, kind);
        QCOMPARE(status.recentAverage.value_or(-1.0), recent);
        QCOMPARE(status.falling, falling);
        // The days are given for an inactive pupil and no other: the finished one, 40 days away,
        // has none.
        QCOMPARE(status.daysInactive.has_value(), kind == PupilStatus::Kind::Inactive);
        if (status.daysInactive)
            QCOMPARE(*status.daysInactive, lastDaysAgo);
    }

    // Games of every activity count: the pass mark is the same in all of them, and a pupil who
    // plays only the other activities is judged on them.
    void otherActivities_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QList<int>>("points");
        QTest::addColumn<int>("lastDaysAgo");
        QTest::addColumn<QList<int>>("otherPoints");
        QTest::addColumn<int>("otherDaysAgo");
        QTest::addColumn<PupilStatus::Kind>("kind");
        QTest::addColumn<double>("recent");
        using Kind = PupilStatus::Kind;
        QTest::newRow("other activities only, two games")
            << 1 << QList<int>{} << 0 << QList<int>{4, 12} << 1 << Kind::TooFewGames << 8.0;
        QTest::newRow("other activities only, low points")
            << 1 << QList<int>{} << 0 << QList<int>{3, 0, 2, 0, 3, 1} << 0 << Kind::Struggling << 1.2;
        // A single game would be too few to judge, but inactivity is told first.
        QTest::newRow("other activities only, long ago")
            << 1 << QList<int>{} << 0 << QList<int>{4} << 20 << Kind::Inactive << 4.0;
        // The more recent activity decides on inactivity, 2 days and not 20, while the average
        // takes both: (8 + 8 + 8 + 5) / 4 = 7.25.
        QTest::newRow("strips left, other activities played")
            << 3 << QList<int>{8, 8, 8} << 20 << QList<int>{5} << 2 << Kind::Progressing << 7.25;
        QTest::newRow("both left") << 3 << QList<int>{8, 8, 8} << 20 << QList<int>{5} << 16 << Kind::Inactive << 7.25;
        // On a shared day the strips come before the other activity, so the last five are 0, 8, 0,
        // 8, 0 and average 3.2. The reverse order would give 4.8.
        QTest::newRow("low points of another activity count")
            << 3 << QList<int>{8, 8, 8} << 0 << QList<int>{0, 0, 0, 0, 0} << 0 << Kind::Struggling << 3.2;
        QTest::newRow("high points of another activity count")
            << 3 << QList<int>{2, 1, 2} << 0 << QList<int>{15, 15, 15, 15, 15} << 0 << Kind::Progressing << 9.6;
        QTest::newRow("finished the strips")
            << 11 << QList<int>{12} << 30 << QList<int>{3} << 0 << Kind::Finished << 7.5;
    }

    void otherActivities()
    {
        QFETCH(int, level);
        QFETCH(QList<int>, points);
        QFETCH(int, lastDaysAgo);
        QFETCH(QList<int>, otherPoints);
        QFETCH(int, otherDaysAgo);
        QFETCH(PupilStatus::Kind, kind);
        QFETCH(double, recent);
        const std::vector<PlayedGame> strips = games(points, lastDaysAgo);
        std::vector<PlayedGame> others = games(otherPoints, otherDaysAgo);
        for (PlayedGame &game : others)
            game.activity = 1;
        // The order of the lists matters: games of the same day are expected in this order, and
        // the cut at five games can fall between them.
        const std::vector<PlayedGame> all = mergedGames({strips, others});
        const PupilStatus status = pupilStatus(level, all, today);
        QCOMPARE(status.kind, kind);
        QVERIFY(qAbs(status.recentAverage.value_or(-1.0) - recent) < 1e-9);
        // The last day played is the later of the two.
        const int lastPlayed = points.isEmpty() ? otherDaysAgo : std::min(otherDaysAgo, lastDaysAgo);
        // When there are no strips, their age in the row is a mere filler of 0, so the expected
        // day comes from the other activity alone.
        const std::optional<sys_days> last = lastDayPlayed(all);
        QVERIFY(last);
        QCOMPARE(int((today - *last).count()), lastPlayed);
        if (kind == PupilStatus::Kind::Inactive)
            QCOMPARE(status.daysInactive.value_or(-1), lastPlayed);
    }

    // A plateau is told in its own activity, from the first game of it.
    void plateauOfOneActivity()
    {
        std::vector<PlayedGame> number = games(QList<int>(25, 7), 0);
        for (PlayedGame &game : number)
            game.activity = 1;
        // The oldest of the 25 games, 24 days ago, is at another level. The plateau therefore
        // starts with the next one: 24 games, since 23 days ago.
        number.front().level = 1;
        const std::vector<PlayedGame> strips = games({12, 14}, 30);
        const PupilStatus status = pupilStatus(4, mergedGames({strips, number}), today);
        QCOMPARE(status.kind, PupilStatus::Kind::Stagnating);
        QCOMPARE(status.plateauActivity, std::size_t(1));
        QCOMPARE(status.plateauLength, 24);
        QCOMPARE(status.plateauSince, std::optional(today - days(23)));
    }

    void undatedLastGameIsNotInactive()
    {
        // The only known date is 30 days old, enough to be inactive, but later games without a
        // date leave no day to count from.
        const std::vector<PlayedGame> played{{today - days(30), 2, 8}, {std::nullopt, 2, 8}, {std::nullopt, 2, 9}};
        QCOMPARE(pupilStatus(2, played, today).kind, PupilStatus::Kind::Progressing);
    }
};

QTEST_APPLESS_MAIN(PupilStatusTest)
#include "pupilstatus_test.moc"

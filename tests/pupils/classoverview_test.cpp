// The class overview's figures: pupils per level, finished ones apart, games per week, and a
// pupil's week at a glance from the games of the file and of the journal.

#include "pupils/classoverview.h"
#include "core/activities.h"
#include "pupils/playedgame.h"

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

QList<int> toList(const auto &counts) { return QList<int>(counts.begin(), counts.end()); }

// The games of each pupil, kept alive for the pointers handed out.
std::vector<const std::vector<PlayedGame> *> played(const std::vector<PupilHistory> &pupils,
                                                    std::vector<std::vector<PlayedGame>> &games)
{
    std::vector<const std::vector<PlayedGame> *> all;
    for (const PupilHistory &pupil : pupils)
        games.push_back(playedGames(pupil, nullptr));
    for (const std::vector<PlayedGame> &one : games)
        all.push_back(&one);
    return all;
}

pupils::JournalEntry journalled(sys_days day, int points, int activity = 1)
{
    return {local_days(day.time_since_epoch()) + 16h, 2, activity, points, 120s, pupils::JournalEntry::End::TimeUp};
}

} // namespace

class ClassOverviewTest : public QObject
{
    Q_OBJECT

private slots:
    void levels()
    {
        const std::vector<int> levels{1, 3, 3, 10, 11, 0};
        const LevelCounts counts = pupilsPerLevel(levels, 10);
        QCOMPARE(toList(counts.playing), QList<int>({2, 0, 2, 0, 0, 0, 0, 0, 0, 1}));
        QCOMPARE(counts.finished, 1);
        // An activity of four levels: its fifth is finished.
        const LevelCounts four = pupilsPerLevel(std::vector<int>{4, 5, 2}, 4);
        QCOMPARE(toList(four.playing), QList<int>({0, 1, 0, 1}));
        QCOMPARE(four.finished, 1);
    }

    void weeks()
    {
        // Monday 14 December starts the current week; Sunday 13 ends the one before.
        const std::vector<PupilHistory> pupils{
            pupil(2, {"14/12/2026", "16/12/2026", "13/12/2026", "07/12/2026", "30/11/2026", "29/11/2026"}),
            pupil(4, {"2026-12-15", "mardi", "01/01/2020", "17/12/2026"}),
        };
        std::vector<std::vector<PlayedGame>> games;
        const auto pupilsGames = played(pupils, games);
        QCOMPARE(toList(gamesPerWeek(pupilsGames, today, 3)), QList<int>({1, 2, 4}));
        QCOMPARE(toList(gamesPerWeek(pupilsGames, today, 0)), QList<int>());
    }

    void weekAtAGlance_data()
    {
        QTest::addColumn<QList<int>>("daysAgo");
        QTest::addColumn<QList<int>>("levels");
        QTest::addColumn<QList<int>>("points");
        QTest::addColumn<QList<int>>("figures"); // games this week, last week, levels this week, last week
        // Today is Wednesday: Monday is 2 days ago, last week's Monday 9 days ago.
        QTest::newRow("none") << QList<int>{} << QList<int>{} << QList<int>{} << QList<int>{0, 0, 0, 0};
        QTest::newRow("monday and sunday apart")
            << QList<int>{2, 3} << QList<int>{3, 3} << QList<int>{12, 4} << QList<int>{1, 1, 1, 0};
        QTest::newRow("older weeks and future dates left out")
            << QList<int>{10, 9, -5, 0} << QList<int>{3, 4, 5, 6} << QList<int>{10, 11, 10, 0}
            << QList<int>{1, 1, 0, 1};
        // A pupil who finished, or plays a level below her own, passes a level already passed.
        QTest::newRow("a level passed again is no level gained")
            << QList<int>{9, 1, 0} << QList<int>{10, 10, 10} << QList<int>{12, 15, 10} << QList<int>{2, 1, 0, 1};
    }

    void weekAtAGlance()
    {
        QFETCH(QList<int>, daysAgo);
        QFETCH(QList<int>, levels);
        QFETCH(QList<int>, points);
        QFETCH(QList<int>, figures);
        std::vector<PlayedGame> games;
        for (qsizetype i = 0; i < daysAgo.size(); ++i)
            games.push_back({today - days(daysAgo[i]), levels[i], points[i]});
        const WeekFigures week = weekFigures(games, today);
        QCOMPARE(QList<int>({week.gamesThisWeek, week.gamesLastWeek, week.levelsThisWeek, week.levelsLastWeek}),
                 figures);
    }

    void journalTellsEveryGame()
    {
        // The file knows the games with points; the journal, begun on 7 December, knows them
        // all from then on, 0 points included.
        const PupilHistory file = pupil(2, {"30/11/2026", "07/12/2026", "14/12/2026", "mardi"});
        pupils::Journal journal;
        for (const auto &[day, points] : {std::pair{7, 5}, {8, 0}, {14, 5}, {15, 0}})
            journal.entries.push_back(journalled(2026y / December / day, points));
        QList<int> shown;
        for (const PlayedGame &game : playedGames(file, &journal))
            shown << int(unsigned(year_month_day(*game.day).day())) << game.points;
        QCOMPARE(shown, QList<int>({30, 5, 7, 5, 8, 0, 14, 5, 15, 0}));
        QCOMPARE(playedGames(file, nullptr).size(), std::size_t(4));
        const pupils::Journal empty;
        QCOMPARE(playedGames(file, &empty).size(), std::size_t(4));
        const WeekFigures week = weekFigures(playedGames(file, &journal), today);
        QCOMPARE(week.gamesThisWeek, 2);
        QCOMPARE(week.gamesLastWeek, 2);
    }

    void otherActivitiesApartFromTheStrips()
    {
        // The file holds a strips game and a number line game from before the journal, which
        // begins with an equal fractions game: from then on it knows every game.
        const PupilHistory file = readPupilHistory(
            "Ton niveau :\r\n2\r\nTes r\xc3\xa9sultats :\r\n" + resultLine("30/11/2026", 2, 1, 5) + "\r\n"
            + resultLine("01/12/2026", 1, 3, 12) + "\r\n" + resultLine("07/12/2026", 2, 1, 5) + "\r\n"
            + resultLine("07/12/2026", 2, 3, 4) + "\r\n");
        pupils::Journal journal;
        journal.entries = {journalled(2026y / December / 7, 0, 4), journalled(2026y / December / 7, 5),
                           journalled(2026y / December / 7, 4, 3), journalled(2026y / December / 8, 0, 3),
                           journalled(2026y / December / 9, 11, 2)};
        const auto shown = [](const std::vector<PlayedGame> &games) {
            QList<int> days;
            for (const PlayedGame &game : games)
                days << int(unsigned(year_month_day(*game.day).day())) << game.points;
            return days;
        };
        QCOMPARE(shown(playedGames(file, &journal)), QList<int>({30, 5, 7, 5, 9, 11}));
        QCOMPARE(shown(activityGames(file, &journal, 1)), QList<int>({1, 12, 7, 4, 8, 0}));
        QCOMPARE(shown(activityGames(file, &journal, 2)), QList<int>({7, 0}));
        QCOMPARE(shown(activityGames(file, nullptr, 1)), QList<int>({1, 12, 7, 4}));
        QVERIFY(activityGames(file, nullptr, 2).empty());
        // All of them in one list, by day then by the journal's time: the file's games of a day
        // before the journal's.
        const std::vector<PlayedGame> all = mergedGames(
            {playedGames(file, &journal), activityGames(file, &journal, 1), activityGames(file, &journal, 2)});
        QCOMPARE(shown(all), QList<int>({30, 5, 1, 12, 7, 5, 7, 4, 7, 0, 8, 0, 9, 11}));
    }

    // The journal alone knows the games left early and how long each game lasted: this week's
    // count, whatever their activity.
    void leftEarlyAndTimeThisWeek()
    {
        pupils::Journal journal;
        journal.entries = {journalled(2026y / December / 11, 0), journalled(2026y / December / 14, 3, 3),
                           journalled(2026y / December / 15, 0), journalled(2026y / December / 16, 0, 5)};
        journal.entries[0].end = journal.entries[1].end = journal.entries[3].end = pupils::JournalEntry::End::LeftEarly;
        journal.entries[1].duration = 31s;
        journal.entries[3].duration = 92s;
        const PupilHistory file = pupil(1, {});
        std::vector<std::vector<PlayedGame>> perActivity;
        for (std::size_t activity = 0; activity < core::activities.size(); ++activity)
            perActivity.push_back(activityGames(file, &journal, activity));
        const WeekFigures week = weekFigures(mergedGames(perActivity), today);
        QCOMPARE(week.gamesThisWeek, 3);
        QCOMPARE(week.gamesLastWeek, 1);
        QCOMPARE(week.leftEarlyThisWeek, 2);
        QCOMPARE(week.timeThisWeek, 31s + 120s + 92s);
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

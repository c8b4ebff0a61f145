#pragma once

// The class table: one row per pupil file of the folder, with the figures of its history, its
// status and its week, from the journal where the pupil has one, and its level in each activity
// of core::activities.

#include "classreading.h"

#include "core/activities.h"
#include "pupils/classoverview.h"
#include "pupils/pupilstatus.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QHash>

#include <vector>

// The figures of every pupil file of a reading, worked out on any thread: a school's thousand
// pupils, or one pupil's history of a quarter of a million games, take too long for the
// window's thread.
struct ClassFigures
{
    // A pupil in one row of core::activities.
    struct Activity
    {
        std::size_t activity = 0; // its row in core::activities
        std::vector<PlayedGame> games; // oldest first
        // At most chartPoints games summing these up, oldest first, for the charts.
        std::vector<PlayedGame> chartGames;
        // The level the pupil's next game of it starts from, one past its last level once that is
        // passed; nothing when it was never played nor set. The strips game's is the file's.
        std::optional<int> level;
    };

    struct Row
    {
        qsizetype entry = 0; // in `entries`
        std::vector<Activity> activities; // one per row of core::activities, in its order
        std::vector<PlayedGame> games; // of every activity, oldest first
        PupilStatus status;
        WeekFigures week;
        std::optional<int> daysSince; // since the last game of any activity
        std::optional<int> bestPoints;
        int promotions = 0; // games of pupils::pointsToPass or more, of any activity
    };

    QList<PupilEntry> entries; // the whole reading, shared with it
    std::vector<Row> rows; // the entries that are pupil files, in the reading's order
    QHash<QString, QList<int>> rowsByForm; // rows by their name's composed Unicode form
};

// Points a chart draws at most for one activity: beyond, consecutive games are averaged.
constexpr std::size_t chartPoints = 400;

// The figures of the reading's pupils; `today` counts the days since the last game and the weeks.
ClassFigures classFigures(const ClassReading &reading, QDate today);

class ClassModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int activityColumns = int(core::activities.size());
    // The activities' levels follow the status, one column per row of core::activities, the
    // strips game's first (Level).
    enum Column : int {
        Name,
        Status,
        Level,
        Games = Level + activityColumns,
        LastDate,
        LastPoints,
        BestPoints,
        Average,
        Promotions,
        DaysSince,
        ThisWeek,
        LeftEarly,
        TimeThisWeek,
        LastWeek,
        Unreadable,
        ColumnCount
    };
    static constexpr int activityColumn(std::size_t activity) { return Level + int(activity); }
    // The value a column sorts by: numbers as numbers, dates as dates (an unreadable date
    // sorts before every readable one), nothing shown as lowest, names as text.
    static constexpr int SortRole = Qt::UserRole;

    explicit ClassModel(QObject *parent = nullptr);

    // The pupils of a reading; files that are no pupil file are left out. `today` counts the
    // days since the last game and the weeks.
    void setReading(const ClassReading &reading, QDate today);
    // The same, from figures already worked out.
    void setFigures(ClassFigures figures);

    const PupilEntry &pupil(int row) const;
    const ClassFigures::Row &figures(int row) const;
    const PupilStatus &status(int row) const;
    const WeekFigures &week(int row) const;
    // The pupil's level in the strips game, as its file's level line gives it.
    int level(int row) const;
    int row(const QString &name) const; // -1 when the pupil is not in the table
    // Rows whose names are equal once written in the same Unicode form (two files that show
    // the same name), each with the other names.
    QStringList lookAlikes(int row) const;
    // How many rows have a look-alike.
    int lookAlikeRows() const;

    // What a cell shows, and the same for export: ISO dates, no grouping, seconds.
    QString text(int row, int column) const;
    QString exportText(int row, int column) const;
    // A column's title whole, as the exports and the tooltips give it.
    static QString title(int column);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    ClassFigures figures_;
};

// The date of a game as shown: the French short date.
QString gameDateText(const PlayedGame &game);
QDate toQDate(const std::chrono::year_month_day &date);
std::chrono::sys_days toSysDays(QDate date);
// A line of a pupil file for the screen: UTF-8 when it is, else read as Windows-1252.
QString lineText(const std::string &line);
// "3 parties, +1 niveau": a week's games and levels gained; "3 (+1)" in the table's narrow column.
QString weekText(int games, int levels);
QString shortWeekText(int games, int levels);
// "1 h 05", "12 min", "45 s": a time spent playing.
QString durationText(std::chrono::seconds duration);
// The title of a row of core::activities, and its short one.
QString activityTitle(std::size_t activity);
QString activityShortTitle(std::size_t activity);
// A level in an activity: "—" when never played, "terminé" past its last level.
QString activityLevelText(std::size_t activity, const std::optional<int> &level);

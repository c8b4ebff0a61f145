#pragma once

// The class table: one row per pupil file of the folder, with the figures of its history, its
// status and its week, from the journal where the pupil has one, and its level in each of the
// activities with levels of their own.

#include "classreading.h"

#include "pupils/activities.h"
#include "pupils/classoverview.h"
#include "pupils/pupilstatus.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QHash>

#include <array>

// The figures of every pupil file of a reading, worked out on any thread: a school's thousand
// pupils take too long for the window's thread.
struct ClassFigures
{
    // A pupil in one of pupils::ownLevelActivities.
    struct Activity
    {
        int activity = 0;
        std::vector<PlayedGame> games;
        // The level the pupil's next game of it starts from, one past its last level once that is
        // passed; nothing when it was never played.
        std::optional<int> level;
    };

    struct Row
    {
        qsizetype entry = 0; // in `entries`
        PupilSummary summary;
        std::vector<PlayedGame> games; // the strips' games
        std::array<Activity, pupils::ownLevelActivities.size()> activities; // in that order
        PupilStatus status;
        WeekFigures week;
        std::optional<int> daysSince;
    };

    QList<PupilEntry> entries; // the whole reading, shared with it
    std::vector<Row> rows; // the entries that are pupil files, in the reading's order
    QHash<QString, QList<int>> rowsByForm; // rows by their name's composed Unicode form
};

// The figures of the reading's pupils; `today` counts the days since the last game and the weeks.
ClassFigures classFigures(const ClassReading &reading, QDate today);

class ClassModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column {
        Name,
        Status,
        Level,
        NumberLineLevel,
        EqualFractionsLevel,
        Games,
        LastDate,
        LastPoints,
        BestPoints,
        Average,
        Promotions,
        DaysSince,
        ThisWeek,
        LastWeek,
        Unreadable,
        ColumnCount
    };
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
    const PupilSummary &summary(int row) const;
    const PupilStatus &status(int row) const;
    const WeekFigures &week(int row) const;
    // The strips' games of the pupil, oldest first: the journal's where there is one.
    const std::vector<PlayedGame> &games(int row) const;
    // The pupil in each of pupils::ownLevelActivities, in that order.
    const std::array<ClassFigures::Activity, pupils::ownLevelActivities.size()> &activities(int row) const;
    int row(const QString &name) const; // -1 when the pupil is not in the table
    // Rows whose names are equal once written in the same Unicode form (two files that show
    // the same name), each with the other names.
    QStringList lookAlikes(int row) const;
    // How many rows have a look-alike.
    int lookAlikeRows() const;

    // What a cell shows, and the same for export: ISO dates, no grouping.
    QString text(int row, int column) const;
    QString exportText(int row, int column) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    ClassFigures figures_;
};

// The date of a game as shown: the French short date when it can be read, else as written.
QString gameDateText(const ResultLine &game);
QDate toQDate(const std::chrono::year_month_day &date);
std::chrono::sys_days toSysDays(QDate date);
// A line of a pupil file for the screen: UTF-8 when it is, else read as Windows-1252.
QString lineText(const std::string &line);
// "3 parties, +1 niveau": a week's games and levels gained.
QString weekText(int games, int levels);
// The name of an activity for the teacher, as the pupil file writes it.
QString activityText(int activity);
// A level in one of the activities with levels of their own: "—" when never played.
QString activityLevelText(const std::optional<int> &level);

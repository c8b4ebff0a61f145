#pragma once

// The class table: one row per pupil file of the folder, with the figures of its history.

#include "classreading.h"

#include <QAbstractTableModel>
#include <QDate>

class ClassModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column {
        Name,
        Level,
        Games,
        LastDate,
        LastPoints,
        BestPoints,
        Average,
        Promotions,
        DaysSince,
        Unreadable,
        ColumnCount
    };
    // The value a column sorts by: numbers as numbers, dates as dates (an unreadable date
    // sorts before every readable one), nothing shown as lowest.
    static constexpr int SortRole = Qt::UserRole;

    explicit ClassModel(QObject *parent = nullptr);

    // The pupils of a reading; files that are no pupil file are left out. `today` counts the
    // days since the last game.
    void setReading(const ClassReading &reading, QDate today);

    const PupilEntry &pupil(int row) const;
    const PupilSummary &summary(int row) const;
    int row(const QString &name) const; // -1 when the pupil is not in the table

    // What a cell shows, and the same for export: ISO dates, no grouping.
    QString text(int row, int column) const;
    QString exportText(int row, int column) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QList<PupilEntry> entries_; // the whole reading, shared with it
    std::vector<qsizetype> pupils_; // the entries that are pupil files
    std::vector<PupilSummary> summaries_;
};

// The date of a game as shown: the locale's short date when it can be read, else as written.
QString gameDateText(const ResultLine &game);
QDate toQDate(const std::chrono::year_month_day &date);
std::chrono::sys_days toSysDays(QDate date);
// A line of a pupil file for the screen: UTF-8 when it is, else read as Latin-1.
QString lineText(const std::string &line);

#pragma once

// The charts of the teacher's view, built from the figures alone so that the window, the
// printed report and the tests draw the same ones, each with the table of its figures: a
// screen reader reads the table, a teacher copies a figure from it, the report prints it under
// the chart. The caller owns the chart returned.

#include "classmodel.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <span>
#include <vector>

class QChart;

// A chart's figures as rows of text under titles.
struct ChartTable
{
    QString caption;
    QStringList header;
    QList<QStringList> rows;
};

// The points of the games of each activity played (one series each, named by the activity's
// short title) against their date, so that holidays show as gaps, with the pass mark as a dashed line
// drawn over them, "Seuil de passage (10 points)". Draws the activities' chartGames.
QChart *pointsChart(const std::vector<ClassFigures::Activity> &activities);
// Per activity played: games, first and last date, best points, average, level now.
ChartTable pointsTable(const std::vector<ClassFigures::Activity> &activities);

// The level each dated game was played at, one step line per activity played in the points
// chart's colours, on a scale from 1 to the highest lastLevel of those activities.
QChart *levelChart(const std::vector<ClassFigures::Activity> &activities);

// How many pupils play at each level of each activity (one bar set per activity), and how many
// have finished it; `levels[a]` are the counts of row a of core::activities.
QChart *levelsChart(const std::vector<LevelCounts> &levels);
ChartTable levelsTable(const std::vector<LevelCounts> &levels);

// Games of each week per activity, stacked, the first week starting on `firstMonday`;
// `games[a]` are the weeks of row a of core::activities.
QChart *weeksChart(const std::vector<std::vector<int>> &games, QDate firstMonday);
ChartTable weeksTable(const std::vector<std::vector<int>> &games, QDate firstMonday);

/*
 * Turns figures already counted into Qt charts and companion tables: points and levels over time,
 * pupils at each level, and games per week. An activity's row in core::activities picks both its
 * title and its colour, so a colour keeps its meaning from one chart to another. The chart
 * functions gather their highest value while filling the series, size the vertical axis from it,
 * and attach a series to an axis only once both are in the chart. The charts own their series and
 * axes but are returned without a parent, so the caller has to take them over.
 */
#include "charts.h"

#include "french.h"
#include "statuswords.h"

#include "pupils/progression.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QFont>
#include <QPen>
#include <QStackedBarSeries>
#include <QValueAxis>

#include <algorithm>
#include <numeric>

namespace {

// One colour per row of core::activities, the strips game's the blue the view always drew it in.
QColor activityColour(std::size_t activity)
{
    // The colours repeat after five rows: row 5 gets the blue of row 0 again.
    static const QList<QColor> colours{QColor(30, 90, 200), QColor(220, 120, 20), QColor(40, 150, 70),
                                       QColor(150, 60, 170), QColor(120, 120, 120)};
    return colours[qsizetype(activity % std::size_t(colours.size()))];
}

// An axis of whole numbers from 0, with a step of a fifth of the highest value rounded up: 23
// gives (23 + 4) / 5 = 5, hence ticks at 0, 5, 10, 15 and 20. The lower bounds of 1 keep the range
// from being empty and the step from being 0 when there is nothing to count.
QValueAxis *countAxis(int highest, const QString &title)
{
    auto *axis = new QValueAxis;
    axis->setRange(0, std::max(highest, 1));
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(std::max(1, (highest + 4) / 5));
    axis->setLabelFormat(QStringLiteral("%d"));
    axis->setTitleText(title);
    return axis;
}

// Milliseconds since the epoch at noon of the day, as the date axis counts.
qreal timeOf(std::chrono::sys_days day) { return qreal(QDateTime(toQDate(day), QTime(12, 0)).toMSecsSinceEpoch()); }

// A game without a day has no place on a date axis, so an activity with only such games gets
// neither a line nor a legend entry.
bool played(const ClassFigures::Activity &activity)
{
    return std::any_of(activity.games.begin(), activity.games.end(), [](const PlayedGame &game) { return game.day; });
}

// The dates' axis over the dated games, a day's margin on each side.
QDateTimeAxis *dateAxis(const std::vector<ClassFigures::Activity> &activities)
{
    auto *axis = new QDateTimeAxis;
    std::optional<std::chrono::sys_days> first, last;
    for (const ClassFigures::Activity &activity : activities) {
        for (const PlayedGame &game : activity.chartGames) {
            if (!game.day)
                continue;
            // The earliest and latest days are searched for, so the games need not be in date
            // order here.
            first = first ? std::min(*first, *game.day) : *game.day;
            last = last ? std::max(*last, *game.day) : *game.day;
        }
    }
    // With no dated game at all, the axis covers the last seven days, so the chart still has a
    // valid range.
    const QDate from = first ? toQDate(*first).addDays(-1) : QDate::currentDate().addDays(-7);
    const QDate to = last ? toQDate(*last).addDays(1) : QDate::currentDate();
    axis->setRange(QDateTime(from, QTime(0, 0)), QDateTime(to, QTime(23, 59)));
    // The span includes the margin days. Beyond 300 days the labels give month and year, since day
    // and month alone could become ambiguous.
    axis->setFormat(from.daysTo(to) > 300 ? QStringLiteral("MM/yyyy") : QStringLiteral("dd/MM"));
    // One tick per day while that gives no more than six: a single dated day spans two days with
    // its margins, hence three ticks.
    axis->setTickCount(std::clamp(int(from.daysTo(to)) + 1, 2, 6));
    axis->setTitleText(QStringLiteral("Date"));
    return axis;
}

QString dayText(const std::optional<std::chrono::sys_days> &day)
{
    return day ? frenchLocale().toString(toQDate(std::chrono::year_month_day(*day)), QLocale::ShortFormat)
               : QStringLiteral("—");
}

// Levels from 1 to the longest list of any activity, then one category for the pupils who have
// finished: lists of 3 and 5 levels give "1" to "5" and "fini". levelsChart and levelsTable both
// count on the finished category being the last.
QStringList barCategories(const std::vector<LevelCounts> &levels)
{
    std::size_t most = 0;
    for (const LevelCounts &counts : levels)
        most = std::max(most, counts.playing.size());
    QStringList categories;
    for (std::size_t level = 1; level <= most; ++level)
        categories << QString::number(level);
    categories << QStringLiteral("fini"); // "terminé" is too wide for a bar's label
    return categories;
}

} // namespace

QChart *pointsChart(const std::vector<ClassFigures::Activity> &activities)
{
    auto *chart = new QChart;
    chart->setTitle(QStringLiteral("Points de chaque partie"));
    QDateTimeAxis *dates = dateAxis(activities);
    chart->addAxis(dates, Qt::AlignBottom);
    // Starting from the pass mark keeps its line inside the axis even when every game scored less.
    int highest = pupils::pointsToPass;
    QList<QLineSeries *> series;
    for (const ClassFigures::Activity &activity : activities) {
        if (!played(activity))
            continue;
        auto *points = new QLineSeries;
        points->setName(activityShortTitle(activity.activity));
        QPen pen(activityColour(activity.activity));
        pen.setWidthF(1.5);
        points->setPen(pen);
        // Past 60 games, undated ones included, the line goes without its point markers, which
        // would crowd together.
        points->setPointsVisible(activity.chartGames.size() <= 60);
        for (const PlayedGame &game : activity.chartGames) {
            if (!game.day)
                continue;
            // Games of the same day share one x, noon of that day, and so stand on one vertical.
            points->append(timeOf(*game.day), game.points);
            highest = std::max(highest, game.points);
        }
        series << points;
    }
    auto *threshold = new QLineSeries;
    threshold->setName(QStringLiteral("Seuil de passage (%1 points)").arg(pupils::pointsToPass));
    // The ends come from the date axis, whose range dateAxis has already set, so the pass mark
    // crosses the whole width.
    threshold->append(qreal(dates->min().toMSecsSinceEpoch()), pupils::pointsToPass);
    threshold->append(qreal(dates->max().toMSecsSinceEpoch()), pupils::pointsToPass);
    QPen dashed(QColor(200, 40, 40));
    dashed.setStyle(Qt::DashLine);
    dashed.setWidthF(2.5);
    threshold->setPen(dashed);
    // Added last, the pass mark is drawn over the points: no line can hide it.
    series << threshold;
    QValueAxis *pointsAxis = countAxis(highest + 2, QStringLiteral("Points"));
    chart->addAxis(pointsAxis, Qt::AlignLeft);
    // The series wait in a list until the highest score is known and both axes are in the chart;
    // attachAxis needs the series and the axis to belong to the chart already. The order of the
    // list is also the drawing order.
    for (QLineSeries *line : series) {
        chart->addSeries(line);
        line->attachAxis(dates);
        line->attachAxis(pointsAxis);
    }
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

ChartTable pointsTable(const std::vector<ClassFigures::Activity> &activities)
{
    ChartTable table{QStringLiteral("Parties de chaque activité"),
                     {QStringLiteral("Activité"), QStringLiteral("Parties"), QStringLiteral("Première"),
                      QStringLiteral("Dernière"), QStringLiteral("Meilleurs points"), QStringLiteral("Moyenne"),
                      QStringLiteral("Niveau")},
                     {}};
    for (const ClassFigures::Activity &activity : activities) {
        // Undated games count here, unlike in the chart, so an activity may have a row and no
        // line. Skipping empty activities also protects front(), back() and the division by the
        // number of games below.
        if (activity.games.empty())
            continue;
        const auto byPoints = [](const PlayedGame &a, const PlayedGame &b) { return a.points < b.points; };
        // The starting value 0.0 makes the sum a double, so the average keeps its decimals.
        const double total = std::accumulate(activity.games.begin(), activity.games.end(), 0.0,
                                             [](double sum, const PlayedGame &game) { return sum + game.points; });
        // The first and last days are taken from the ends of the list, not searched for, so these
        // columns rely on games being in order of time. An undated game at either end shows as a
        // dash.
        table.rows << QStringList{activityTitle(activity.activity),
                                  frenchLocale().toString(qsizetype(activity.games.size())),
                                  dayText(activity.games.front().day),
                                  dayText(activity.games.back().day),
                                  QString::number(std::max_element(activity.games.begin(), activity.games.end(),
                                                                   byPoints)
                                                      ->points),
                                  pointsText(total / double(activity.games.size())),
                                  activityLevelText(activity.activity, activity.level)};
    }
    return table;
}

QChart *levelChart(const std::vector<ClassFigures::Activity> &activities)
{
    auto *chart = new QChart;
    chart->setTitle(QStringLiteral("Niveau joué"));
    QDateTimeAxis *dates = dateAxis(activities);
    chart->addAxis(dates, Qt::AlignBottom);
    int highestLevel = 1;
    QList<QLineSeries *> series;
    for (const ClassFigures::Activity &activity : activities) {
        if (!played(activity))
            continue;
        // The top of the axis follows the activity's last level and not the highest one played, so
        // it does not move as the pupil advances.
        highestLevel = std::max(highestLevel, core::activities[activity.activity].lastLevel);
        auto *levels = new QLineSeries;
        levels->setName(activityShortTitle(activity.activity));
        QPen pen(activityColour(activity.activity));
        pen.setWidthF(2);
        levels->setPen(pen);
        std::optional<int> previous;
        for (const PlayedGame &game : activity.chartGames) {
            if (!game.day)
                continue;
            const qreal x = timeOf(*game.day);
            // Repeating the old level at the new date draws a step instead of a slope: level 2 on
            // Monday and level 3 on Thursday give the points (Monday, 2), (Thursday, 2) and
            // (Thursday, 3).
            if (previous && *previous != game.level)
                levels->append(x, *previous);
            levels->append(x, game.level);
            previous = game.level;
        }
        series << levels;
    }
    auto *levelAxis = new QValueAxis;
    // Half a level of margin keeps the lines at level 1 and at the highest level off the edges of
    // the plot.
    levelAxis->setRange(0.5, highestLevel + 0.5);
    levelAxis->setTickType(QValueAxis::TicksDynamic);
    levelAxis->setTickAnchor(1);
    levelAxis->setTickInterval(highestLevel > 5 ? 3 : 1); // 1, 4, 7, 10: readable on a short chart
    levelAxis->setLabelFormat(QStringLiteral("%d"));
    levelAxis->setTitleText(QStringLiteral("Niveau"));
    chart->addAxis(levelAxis, Qt::AlignLeft);
    for (QLineSeries *line : series) {
        chart->addSeries(line);
        line->attachAxis(dates);
        line->attachAxis(levelAxis);
    }
    // Its colours are the points chart's, whose legend names them: the plot keeps the height.
    chart->legend()->hide();
    return chart;
}

QChart *levelsChart(const std::vector<LevelCounts> &levels)
{
    auto *chart = new QChart;
    chart->setTitle(QStringLiteral("Élèves à chaque niveau de chaque activité"));
    const QStringList categories = barCategories(levels);
    auto *series = new QBarSeries;
    int highest = 0;
    for (std::size_t activity = 0; activity < levels.size(); ++activity) {
        auto *set = new QBarSet(activityShortTitle(activity));
        set->setColor(activityColour(activity));
        // Stops before the last category, which the finished count fills just after. Bars are
        // matched to categories by position, so an activity with fewer levels is padded with
        // zeros; otherwise its finished pupils would land under a level number.
        for (qsizetype level = 0; level + 1 < categories.size(); ++level)
            set->append(std::size_t(level) < levels[activity].playing.size()
                            ? levels[activity].playing[std::size_t(level)]
                            : 0);
        set->append(levels[activity].finished);
        for (qsizetype i = 0; i < set->count(); ++i)
            highest = std::max(highest, int(set->at(i)));
        series->append(set);
    }
    chart->addSeries(series);
    auto *categoryAxis = new QBarCategoryAxis;
    categoryAxis->append(categories);
    // Smaller than the other texts: a category's label is as narrow as its bars, else cut short.
    QFont labels = categoryAxis->labelsFont();
    labels.setPointSizeF(labels.pointSizeF() * 0.8);
    categoryAxis->setLabelsFont(labels);
    categoryAxis->setTitleText(QStringLiteral("Niveau"));
    chart->addAxis(categoryAxis, Qt::AlignBottom);
    series->attachAxis(categoryAxis);
    // The extra unit leaves room above the tallest bar.
    QValueAxis *valueAxis = countAxis(highest + 1, QStringLiteral("Élèves"));
    chart->addAxis(valueAxis, Qt::AlignLeft);
    series->attachAxis(valueAxis);
    // Below the bars, the categories keep the chart's width.
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

// One row per category and one column per activity. The header and the cells both follow the order
// of levels, which keeps each count under its title.
ChartTable levelsTable(const std::vector<LevelCounts> &levels)
{
    ChartTable table{QStringLiteral("Élèves à chaque niveau"), {QStringLiteral("Niveau")}, {}};
    for (std::size_t activity = 0; activity < levels.size(); ++activity)
        table.header << activityShortTitle(activity);
    const QStringList categories = barCategories(levels);
    for (qsizetype level = 0; level < categories.size(); ++level) {
        // The last category is the finished one; it is written in full here, as a table cell is
        // not held to the width of a bar.
        const bool finished = level + 1 == categories.size();
        QStringList row{finished ? QStringLiteral("Terminé") : categories[level]};
        // A dash stands for a level beyond the activity's own list, to tell it from a level where
        // there are 0 pupils.
        for (const LevelCounts &counts : levels) {
            if (finished)
                row << QString::number(counts.finished);
            else
                row << (std::size_t(level) < counts.playing.size() ? QString::number(counts.playing[std::size_t(level)])
                                                                  : QStringLiteral("—"));
        }
        table.rows << row;
    }
    return table;
}

QChart *weeksChart(const std::vector<std::vector<int>> &games, QDate firstMonday)
{
    auto *chart = new QChart;
    chart->setTitle(QStringLiteral("Parties jouées chaque semaine, par activité"));
    // Bars of one week are piled up, so the axis must hold the week's total over all activities
    // and not the largest single count; totals is kept for that.
    auto *series = new QStackedBarSeries;
    std::vector<int> totals;
    for (std::size_t activity = 0; activity < games.size(); ++activity) {
        auto *set = new QBarSet(activityShortTitle(activity));
        set->setColor(activityColour(activity));
        // The lists may differ in length: totals grows to the longest one, new weeks starting at 0
        // and the sums already made staying in place.
        totals.resize(std::max(totals.size(), games[activity].size()), 0);
        for (std::size_t week = 0; week < games[activity].size(); ++week) {
            set->append(games[activity][week]);
            totals[week] += games[activity][week];
        }
        series->append(set);
    }
    chart->addSeries(series);
    QStringList categories;
    // Weeks are counted from firstMonday in steps of seven days, so index 3 is the Monday 21 days
    // later.
    for (std::size_t week = 0; week < totals.size(); ++week)
        categories << firstMonday.addDays(qint64(7 * week)).toString(QStringLiteral("dd/MM"));
    auto *categoryAxis = new QBarCategoryAxis;
    categoryAxis->append(categories);
    // Smaller than the other texts: a category's label is as narrow as its bars, else cut short.
    QFont labels = categoryAxis->labelsFont();
    labels.setPointSizeF(labels.pointSizeF() * 0.8);
    categoryAxis->setLabelsFont(labels);
    categoryAxis->setTitleText(QStringLiteral("Semaine du"));
    chart->addAxis(categoryAxis, Qt::AlignBottom);
    series->attachAxis(categoryAxis);
    // With no weeks, max_element would return the end iterator, which must not be dereferenced.
    const int highest = totals.empty() ? 0 : *std::max_element(totals.begin(), totals.end());
    QValueAxis *valueAxis = countAxis(highest + 1, QStringLiteral("Parties"));
    chart->addAxis(valueAxis, Qt::AlignLeft);
    series->attachAxis(valueAxis);
    // Below the bars, the categories keep the chart's width.
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

ChartTable weeksTable(const std::vector<std::vector<int>> &games, QDate firstMonday)
{
    ChartTable table{QStringLiteral("Parties jouées chaque semaine"), {QStringLiteral("Semaine du")}, {}};
    // Summed in the same way as in weeksChart, so the last column equals the height of the week's
    // stacked bar.
    std::vector<int> totals;
    for (std::size_t activity = 0; activity < games.size(); ++activity) {
        table.header << activityShortTitle(activity);
        totals.resize(std::max(totals.size(), games[activity].size()), 0);
        for (std::size_t week = 0; week < games[activity].size(); ++week)
            totals[week] += games[activity][week];
    }
    // Added after the activity titles, to match the total that closes each row.
    table.header << QStringLiteral("Total");
    for (std::size_t week = 0; week < totals.size(); ++week) {
        QStringList row{frenchLocale().toString(firstMonday.addDays(qint64(7 * week)), QLocale::ShortFormat)};
        // A week past the end of a shorter list reads 0, as no game was counted in it, and the row
        // keeps as many cells as the header.
        for (const std::vector<int> &activity : games)
            row << QString::number(week < activity.size() ? activity[week] : 0);
        row << QString::number(totals[week]);
        table.rows << row;
    }
    return table;
}

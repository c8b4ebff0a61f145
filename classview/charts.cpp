#include "charts.h"

#include "classmodel.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>

namespace {

QValueAxis *countAxis(int highest, const QString &title)
{
    auto *axis = new QValueAxis;
    axis->setRange(0, std::max(highest, 1));
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(std::max(1, (highest + 9) / 10));
    axis->setLabelFormat(QStringLiteral("%d"));
    axis->setTitleText(title);
    return axis;
}

QChart *barChart(const QStringList &categories, const QList<qreal> &values, const QString &barName,
                 const QString &categoryTitle, const QString &title)
{
    auto *chart = new QChart;
    chart->setTitle(title);
    auto *set = new QBarSet(barName);
    set->append(values);
    auto *series = new QBarSeries;
    series->append(set);
    series->setLabelsVisible(true);
    chart->addSeries(series);
    auto *categoryAxis = new QBarCategoryAxis;
    categoryAxis->append(categories);
    categoryAxis->setTitleText(categoryTitle);
    chart->addAxis(categoryAxis, Qt::AlignBottom);
    series->attachAxis(categoryAxis);
    const qreal highest = values.isEmpty() ? 0 : *std::max_element(values.begin(), values.end());
    QValueAxis *valueAxis = countAxis(int(highest) + 1, barName);
    chart->addAxis(valueAxis, Qt::AlignLeft);
    series->attachAxis(valueAxis);
    chart->legend()->hide();
    return chart;
}

// Milliseconds since the epoch at noon of the day, as the date axis counts.
qreal timeOf(std::chrono::sys_days day) { return qreal(QDateTime(toQDate(day), QTime(12, 0)).toMSecsSinceEpoch()); }

// The dates' axis over the dated games, a day's margin on each side.
QDateTimeAxis *dateAxis(std::span<const PlayedGame> games)
{
    auto *axis = new QDateTimeAxis;
    std::optional<std::chrono::sys_days> first, last;
    for (const PlayedGame &game : games) {
        if (!game.day)
            continue;
        first = first ? std::min(*first, *game.day) : *game.day;
        last = last ? std::max(*last, *game.day) : *game.day;
    }
    const QDate from = first ? toQDate(*first).addDays(-1) : QDate::currentDate().addDays(-7);
    const QDate to = last ? toQDate(*last).addDays(1) : QDate::currentDate();
    axis->setRange(QDateTime(from, QTime(0, 0)), QDateTime(to, QTime(23, 59)));
    axis->setFormat(from.daysTo(to) > 300 ? QStringLiteral("MM/yyyy") : QStringLiteral("dd/MM"));
    axis->setTickCount(std::clamp(int(from.daysTo(to)) + 1, 2, 7));
    axis->setTitleText(QStringLiteral("Date"));
    return axis;
}

} // namespace

QChart *pointsChart(std::span<const PlayedGame> games)
{
    auto *chart = new QChart;
    chart->setTitle(QStringLiteral("Points de chaque partie"));
    auto *points = new QLineSeries;
    points->setName(QStringLiteral("Points"));
    QPen pointsPen(QColor(30, 90, 200));
    pointsPen.setWidthF(1.5);
    points->setPen(pointsPen);
    points->setPointsVisible(games.size() <= 60);
    int highest = pupils::pointsToPass;
    for (const PlayedGame &game : games) {
        if (!game.day)
            continue;
        points->append(timeOf(*game.day), game.points);
        highest = std::max(highest, game.points);
    }
    QDateTimeAxis *dates = dateAxis(games);
    auto *threshold = new QLineSeries;
    threshold->setName(QStringLiteral("Seuil de passage (%1 points)").arg(pupils::pointsToPass));
    threshold->append(qreal(dates->min().toMSecsSinceEpoch()), pupils::pointsToPass);
    threshold->append(qreal(dates->max().toMSecsSinceEpoch()), pupils::pointsToPass);
    QPen dashed(QColor(200, 40, 40));
    dashed.setStyle(Qt::DashLine);
    dashed.setWidthF(2.5);
    threshold->setPen(dashed);
    // Added last, the pass mark is drawn over the points: no line can hide it.
    chart->addSeries(points);
    chart->addSeries(threshold);
    chart->addAxis(dates, Qt::AlignBottom);
    QValueAxis *pointsAxis = countAxis(highest + 2, QStringLiteral("Points"));
    chart->addAxis(pointsAxis, Qt::AlignLeft);
    for (QLineSeries *series : {points, threshold}) {
        series->attachAxis(dates);
        series->attachAxis(pointsAxis);
    }
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

QChart *levelChart(std::span<const PlayedGame> games)
{
    auto *chart = new QChart;
    chart->setTitle(QStringLiteral("Niveau joué"));
    auto *levels = new QLineSeries;
    levels->setName(QStringLiteral("Niveau"));
    QPen levelPen(QColor(60, 140, 60));
    levelPen.setWidthF(2);
    levels->setPen(levelPen);
    std::optional<int> previous;
    for (const PlayedGame &game : games) {
        if (!game.day)
            continue;
        const qreal x = timeOf(*game.day);
        if (previous && *previous != game.level)
            levels->append(x, *previous);
        levels->append(x, game.level);
        previous = game.level;
    }
    chart->addSeries(levels);
    QDateTimeAxis *dates = dateAxis(games);
    chart->addAxis(dates, Qt::AlignBottom);
    auto *levelAxis = new QValueAxis;
    levelAxis->setRange(0.5, engine::lastLevel + 0.5);
    levelAxis->setTickType(QValueAxis::TicksDynamic);
    levelAxis->setTickAnchor(1);
    levelAxis->setTickInterval(3); // 1, 4, 7, 10: readable on a short chart
    levelAxis->setLabelFormat(QStringLiteral("%d"));
    levelAxis->setTitleText(QStringLiteral("Niveau"));
    chart->addAxis(levelAxis, Qt::AlignLeft);
    levels->attachAxis(dates);
    levels->attachAxis(levelAxis);
    chart->legend()->hide();
    return chart;
}

QChart *levelsChart(const LevelCounts &pupils)
{
    QStringList categories;
    QList<qreal> values;
    for (int level = 1; level <= engine::lastLevel; ++level) {
        categories << QString::number(level);
        values << pupils.playing[std::size_t(level - 1)];
    }
    categories << QStringLiteral("terminé");
    values << pupils.finished;
    return barChart(categories, values, QStringLiteral("Élèves"), QStringLiteral("Niveau"),
                    QStringLiteral("Élèves à chaque niveau"));
}

QChart *weeksChart(const std::vector<int> &games, QDate firstMonday)
{
    QStringList categories;
    QList<qreal> values;
    for (std::size_t i = 0; i < games.size(); ++i) {
        categories << firstMonday.addDays(qint64(7 * i)).toString(QStringLiteral("dd/MM"));
        values << games[i];
    }
    return barChart(categories, values, QStringLiteral("Parties"), QStringLiteral("Semaine du"),
                    QStringLiteral("Parties jouées chaque semaine"));
}

#include "charts.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLineSeries>
#include <QLocale>
#include <QPen>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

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

} // namespace

QChart *pupilChart(const PupilHistory &history)
{
    auto *chart = new QChart;
    const auto &games = history.games;
    const qreal first = 0.5;
    const qreal last = qreal(games.size()) + 0.5;

    auto *points = new QLineSeries;
    points->setName(QStringLiteral("Points"));
    points->setPointsVisible(games.size() <= 60);
    auto *levels = new QLineSeries;
    levels->setName(QStringLiteral("Niveau"));
    int highestPoints = promotionPoints;
    int topLevel = 1;
    for (std::size_t i = 0; i < games.size(); ++i) {
        const qreal x = qreal(i + 1);
        points->append(x, games[i].points);
        levels->append(x - 0.5, games[i].level);
        levels->append(x + 0.5, games[i].level);
        highestPoints = std::max(highestPoints, games[i].points);
        topLevel = std::max(topLevel, games[i].level);
    }
    auto *threshold = new QLineSeries;
    threshold->setName(QStringLiteral("Seuil de passage (%1 points)").arg(promotionPoints));
    threshold->append(first, promotionPoints);
    threshold->append(std::max(last, 1.5), promotionPoints);
    QPen dashed(QColor(200, 40, 40));
    dashed.setStyle(Qt::DashLine);
    dashed.setWidthF(1.5);
    threshold->setPen(dashed);
    QPen levelPen(QColor(60, 140, 60));
    levelPen.setWidthF(2);
    levels->setPen(levelPen);
    QPen pointsPen(QColor(30, 90, 200));
    pointsPen.setWidthF(2);
    points->setPen(pointsPen);

    chart->addSeries(levels);
    chart->addSeries(threshold);
    chart->addSeries(points);

    auto *gameAxis = new QValueAxis;
    gameAxis->setRange(first, std::max(last, 1.5));
    gameAxis->setLabelFormat(QStringLiteral("%d"));
    gameAxis->setTickType(QValueAxis::TicksDynamic);
    gameAxis->setTickAnchor(1);
    gameAxis->setTickInterval(std::max<qreal>(1, std::ceil(qreal(games.size()) / 10)));
    gameAxis->setTitleText(QStringLiteral("Partie"));
    chart->addAxis(gameAxis, Qt::AlignBottom);
    QValueAxis *pointsAxis = countAxis(std::max(highestPoints, topLevel) + 2, QStringLiteral("Points et niveau"));
    chart->addAxis(pointsAxis, Qt::AlignLeft);
    // Levels (1 to 11) read on the points' scale: Qt Charts elides the labels of a second,
    // right-hand axis once its chart has been laid out small.
    for (QLineSeries *series : {levels, points, threshold}) {
        series->attachAxis(gameAxis);
        series->attachAxis(pointsAxis);
    }
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

QChart *levelsChart(const std::array<int, highestLevel> &pupils)
{
    QStringList categories;
    QList<qreal> values;
    for (int level = 1; level <= highestLevel; ++level) {
        categories << QString::number(level);
        values << pupils[std::size_t(level - 1)];
    }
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

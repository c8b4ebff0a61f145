#include "overviewpage.h"

#include "charts.h"
#include "classmodel.h"

#include <QChart>
#include <QChartView>
#include <QVBoxLayout>

namespace {

void replaceChart(QChartView *view, QChart *chart)
{
    QChart *old = view->chart();
    view->setChart(chart);
    delete old;
}

} // namespace

OverviewPage::OverviewPage(QWidget *parent)
    : QWidget(parent)
    , levels_(new QChartView(this))
    , weeks_(new QChartView(this))
{
    levels_->setObjectName(QStringLiteral("levelsChart"));
    weeks_->setObjectName(QStringLiteral("weeksChart"));
    for (QChartView *view : {levels_, weeks_})
        view->setRenderHint(QPainter::Antialiasing);
    // One above the other: the dates under ten weeks' bars need the window's width.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(levels_);
    layout->addWidget(weeks_);
}

void OverviewPage::showFrom(const ClassReading &reading, QDate today)
{
    std::vector<const PupilHistory *> pupils;
    pupils.reserve(std::size_t(reading.entries.size()));
    for (const PupilEntry &entry : reading.entries)
        pupils.push_back(entry.history.get());
    const std::chrono::sys_days day = toSysDays(today);
    const QDate firstMonday
        = toQDate(std::chrono::year_month_day(startOfWeek(day) - std::chrono::weeks(weeksShown - 1)));
    replaceChart(levels_, levelsChart(pupilsPerLevel(pupils)));
    replaceChart(weeks_, weeksChart(gamesPerWeek(pupils, day, weeksShown), firstMonday));
}

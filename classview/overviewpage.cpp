#include "overviewpage.h"

#include "charts.h"
#include "classmodel.h"
#include "french.h"

#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QVBoxLayout>

namespace {

void replaceChart(QChartView *view, QChart *chart)
{
    QChart *old = view->chart();
    view->setChart(chart);
    delete old;
}

QString weekFigures(int games, int levels)
{
    return counted(games, QStringLiteral("partie"), QStringLiteral("parties")) + QStringLiteral(", ")
        + counted(levels, QStringLiteral("niveau gagné"), QStringLiteral("niveaux gagnés"));
}

} // namespace

OverviewPage::OverviewPage(QWidget *parent)
    : QWidget(parent)
    , week_(new QLabel(this))
    , levels_(new QChartView(this))
    , weeks_(new QChartView(this))
{
    week_->setObjectName(QStringLiteral("classWeek"));
    levels_->setObjectName(QStringLiteral("levelsChart"));
    weeks_->setObjectName(QStringLiteral("weeksChart"));
    week_->setTextFormat(Qt::PlainText);
    for (QChartView *view : {levels_, weeks_})
        view->setRenderHint(QPainter::Antialiasing);
    // One above the other: the dates under ten weeks' bars need the window's width.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(week_);
    layout->addWidget(levels_, 1);
    layout->addWidget(weeks_, 1);
}

QString OverviewPage::weekText() const { return week_->text(); }

void OverviewPage::showFrom(const ClassModel &model, QDate today)
{
    std::vector<const PupilHistory *> pupils;
    std::vector<const std::vector<PlayedGame> *> games;
    WeekFigures week;
    for (int row = 0; row < model.rowCount(); ++row) {
        pupils.push_back(model.pupil(row).history.get());
        games.push_back(&model.games(row));
        week += model.week(row);
    }
    week_->setText(typeset(QStringLiteral("Cette semaine : %1. La semaine dernière : %2.")
                               .arg(weekFigures(week.gamesThisWeek, week.levelsThisWeek),
                                    weekFigures(week.gamesLastWeek, week.levelsLastWeek))));
    const std::chrono::sys_days day = toSysDays(today);
    const QDate firstMonday
        = toQDate(std::chrono::year_month_day(startOfWeek(day) - std::chrono::weeks(weeksShown - 1)));
    replaceChart(levels_, levelsChart(pupilsPerLevel(pupils)));
    replaceChart(weeks_, weeksChart(gamesPerWeek(games, day, weeksShown), firstMonday));
}

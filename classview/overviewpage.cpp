/*
 * Sums up the whole class on one page: a sentence on this week and the last, a chart of pupils per
 * level and a chart of games per week, each chart with its figures in a table. showFrom does all
 * the work in one pass over the model's rows, sorting levels and games by activity before it
 * builds the texts, charts and tables. The page does not follow the model, so showFrom has to be
 * called again when the figures or the day change.
 */
#include "overviewpage.h"

#include "charts.h"
#include "classmodel.h"
#include "figurestable.h"
#include "french.h"
#include "statuswords.h"

#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

void replaceChart(QChartView *view, QChart *chart)
{
    // setChart hands the former chart back to the caller, so it is deleted here, and only once the
    // view has let go of it.
    QChart *old = view->chart();
    view->setChart(chart);
    delete old;
}

// "64 parties (Bandes 51, Droite 9, Égales 4), 3 niveaux gagnés"
QString weekFigures(int games, const QStringList &perActivity, int levels)
{
    QString text = counted(games, QStringLiteral("partie"), QStringLiteral("parties"));
    // With no game in either list the brackets are left out, rather than shown empty.
    if (!perActivity.isEmpty())
        text += QStringLiteral(" (") + perActivity.join(QStringLiteral(", ")) + QLatin1Char(')');
    return text + QStringLiteral(", ")
        + counted(levels, QStringLiteral("niveau gagné"), QStringLiteral("niveaux gagnés"));
}

} // namespace

OverviewPage::OverviewPage(QWidget *parent)
    : QWidget(parent)
    , week_(new QLabel(this))
    , levels_(new QChartView(this))
    , weeks_(new QChartView(this))
    , levelsFigures_(new FiguresTable(this))
    , weeksFigures_(new FiguresTable(this))
{
    week_->setObjectName(QStringLiteral("classWeek"));
    levels_->setObjectName(QStringLiteral("levelsChart"));
    weeks_->setObjectName(QStringLiteral("weeksChart"));
    levelsFigures_->setObjectName(QStringLiteral("levelsFigures"));
    weeksFigures_->setObjectName(QStringLiteral("weeksFigures"));
    // Plain text keeps the label from guessing at markup in the sentence.
    week_->setTextFormat(Qt::PlainText);
    week_->setWordWrap(true);
    for (QChartView *view : {levels_, weeks_})
        view->setRenderHint(QPainter::Antialiasing);
    // One above the other, each with its figures beside it.
    auto *charts = new QGridLayout;
    charts->addWidget(levels_, 0, 0);
    charts->addWidget(levelsFigures_, 0, 1);
    charts->addWidget(weeks_, 1, 0);
    charts->addWidget(weeksFigures_, 1, 1);
    charts->setColumnStretch(0, 3);
    charts->setColumnStretch(1, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(week_);
    layout->addLayout(charts, 1);
}

QString OverviewPage::weekText() const { return week_->text(); }

// The outer vectors have one entry per row of core::activities, and the activity numbers in the
// model's figures index them directly. games holds pointers to the model's own lists, not copies,
// so the model must stay unchanged until the method returns.
void OverviewPage::showFrom(const ClassModel &model, QDate today)
{
    const std::size_t activities = core::activities.size();
    std::vector<std::vector<int>> levels(activities);
    std::vector<std::vector<const std::vector<PlayedGame> *>> games(activities);
    std::vector<int> thisWeek(activities, 0), lastWeek(activities, 0);
    WeekFigures week;
    const std::chrono::sys_days day = toSysDays(today);
    const std::chrono::sys_days monday = startOfWeek(day);
    for (int row = 0; row < model.rowCount(); ++row) {
        const ClassFigures::Row &figures = model.figures(row);
        week += figures.week;
        for (const ClassFigures::Activity &activity : figures.activities) {
            // An activity without a level adds no pupil to the level chart, yet its games still
            // count in the weekly one.
            if (activity.level)
                levels[activity.activity].push_back(*activity.level);
            games[activity.activity].push_back(&activity.games);
        }
        for (const PlayedGame &game : figures.games) {
            // The window is two weeks, its end excluded: if monday is the 13th, days 6 to 12 go to
            // lastWeek, 13 to 19 to thisWeek, and the 20th to neither. A game without a day is
            // passed over.
            if (game.day && *game.day >= monday - std::chrono::weeks(1) && *game.day < monday + std::chrono::weeks(1))
                ++(*game.day >= monday ? thisWeek : lastWeek)[game.activity];
        }
    }
    const auto perActivity = [](const std::vector<int> &counts) {
        QStringList parts;
        for (std::size_t a = 0; a < counts.size(); ++a) {
            // Activities without a game that week are not named.
            if (counts[a] > 0)
                parts << activityShortTitle(a) + QLatin1Char(' ') + frenchLocale().toString(counts[a]);
        }
        return parts;
    };
    QString text = QStringLiteral("Cette semaine : %1").arg(weekFigures(week.gamesThisWeek, perActivity(thisWeek),
                                                                         week.levelsThisWeek));
    if (week.leftEarlyThisWeek > 0)
        text += QStringLiteral(", ")
            + counted(week.leftEarlyThisWeek, QStringLiteral("quittée avant la fin"),
                      QStringLiteral("quittées avant la fin"));
    if (week.timeThisWeek.count() > 0)
        text += QStringLiteral(", ") + durationText(week.timeThisWeek) + QStringLiteral(" de jeu");
    text += QStringLiteral(". La semaine dernière : %1.")
                .arg(weekFigures(week.gamesLastWeek, perActivity(lastWeek), week.levelsLastWeek));
    // Spacing is applied once to the finished sentence, so weekText() returns it with the
    // non-breaking spaces in.
    week_->setText(typeset(text));
    // The current week is one of those shown, hence the minus one: with four weeks, the first
    // Monday lies three weeks before this one.
    const QDate firstMonday = toQDate(std::chrono::year_month_day(monday - std::chrono::weeks(weeksShown - 1)));
    std::vector<LevelCounts> counts;
    std::vector<std::vector<int>> weeks;
    for (std::size_t a = 0; a < activities; ++a) {
        counts.push_back(pupilsPerLevel(levels[a], core::activities[a].lastLevel));
        weeks.push_back(gamesPerWeek(games[a], day, weeksShown));
    }
    // Chart and table are built from the same counts, which keeps the figures beside a chart in
    // step with it.
    replaceChart(levels_, levelsChart(counts));
    replaceChart(weeks_, weeksChart(weeks, firstMonday));
    levelsFigures_->show(levelsTable(counts));
    weeksFigures_->show(weeksTable(weeks, firstMonday));
}

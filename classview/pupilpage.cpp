/*
 * Fills a page about one pupil from the class model, to which it keeps no reference. The
 * constructor builds the widgets and leaves them without figures; showFrom() then finds the pupil
 * by name, writes the text, replaces both charts and refills the figures table, the games and the
 * file's lines. It can be called again after the model has changed, and the same call copes with a
 * pupil who has gone or come back. The two buttons change nothing here: they emit the pupil's name
 * in a signal.
 */
#include "pupilpage.h"

#include "charts.h"
#include "classmodel.h"
#include "figurestable.h"
#include "french.h"
#include "gamesmodel.h"
#include "lineslistmodel.h"
#include "statuswords.h"

#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The view owns the chart it shows, but setChart() releases the former one to the caller, who has
// to delete it.
void replaceChart(QChartView *view, QChart *chart)
{
    // Fetched before setChart(), after which the view no longer knows it.
    QChart *old = view->chart();
    view->setChart(chart);
    delete old;
}

// "« La droite graduée » : niveau 2 sur 4, 4 parties, meilleurs points : 12."
QString activityFigures(const ClassFigures::Activity &activity)
{
    // The activity number is used directly as an index, so it must lie within core::activities.
    const core::ActivityRow &row = core::activities[activity.activity];
    const QString name = QObject::tr("« %1 »").arg(activityTitle(activity.activity));
    // A missing level, or one below 1, counts as level 1. A level past the last means finished:
    // with 4 levels, 4 reads "niveau 4 sur 4" and 5 reads "a terminé les 4 niveaux".
    const int level = std::max(activity.level.value_or(1), 1);
    const QString reached = level > row.lastLevel ? QObject::tr("a terminé les %1 niveaux").arg(row.lastLevel)
                                                  : QObject::tr("niveau %1 sur %2").arg(level).arg(row.lastLevel);
    // Must come before the search for the best points: on an empty list max_element returns the
    // end, which cannot be dereferenced.
    if (activity.games.empty())
        return QObject::tr("%1 : %2, pas encore jouée.").arg(name, reached);
    const auto byPoints = [](const PlayedGame &a, const PlayedGame &b) { return a.points < b.points; };
    const int best = std::max_element(activity.games.begin(), activity.games.end(), byPoints)->points;
    return QObject::tr("%1 : %2, %3, meilleurs points : %4.")
        .arg(name, reached, counted(qsizetype(activity.games.size()), QObject::tr("partie"), QObject::tr("parties")))
        .arg(best);
}

} // namespace

PupilPage::PupilPage(const QString &name, QWidget *parent)
    : QWidget(parent)
    , name_(name)
    , figures_(new QLabel(this))
    , level_(new QPushButton(tr("Changer le niveau…"), this))
    , sheet_(new QPushButton(tr("Fiche de l'élève (PDF)…"), this))
    , pointsChart_(new QChartView(this))
    , levelChart_(new QChartView(this))
    , chartFigures_(new FiguresTable(this))
    , gamesModel_(new GamesModel(this))
    , games_(new QTableView(this))
    , linesModel_(new LinesListModel(this))
    , lines_(new QListView(this))
{
    setObjectName(QStringLiteral("pupilPage"));
    figures_->setObjectName(QStringLiteral("pupilFigures"));
    pointsChart_->setObjectName(QStringLiteral("pupilChart"));
    levelChart_->setObjectName(QStringLiteral("levelChart"));
    chartFigures_->setObjectName(QStringLiteral("pupilChartFigures"));
    games_->setObjectName(QStringLiteral("pupilGames"));
    lines_->setObjectName(QStringLiteral("pupilLines"));
    level_->setObjectName(QStringLiteral("changeLevel"));
    sheet_->setObjectName(QStringLiteral("pupilSheet"));
    for (QChartView *view : {pointsChart_, levelChart_})
        view->setRenderHint(QPainter::Antialiasing);
    figures_->setWordWrap(true);
    // The text holds the pupil's name; left to detect the format itself, the label could take some
    // names for markup.
    figures_->setTextFormat(Qt::PlainText);
    figures_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    pointsChart_->setMinimumHeight(200);
    levelChart_->setMinimumHeight(200);
    games_->setModel(gamesModel_);
    games_->setAccessibleName(tr("Parties, la plus récente en premier"));
    games_->verticalHeader()->hide();
    games_->verticalHeader()->setDefaultSectionSize(games_->fontMetrics().height() + 6);
    games_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Column widths are worked out from about a hundred rows, not the whole list, which keeps a
    // long history quick to show.
    games_->horizontalHeader()->setResizeContentsPrecision(100);
    games_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab leaves the table for the next widget instead of walking through its cells.
    games_->setTabKeyNavigation(false);
    games_->setWordWrap(false);
    lines_->setModel(linesModel_);
    lines_->setAccessibleName(tr("Lignes du fichier"));
    // The view measures one line and takes its size for the others, so the lines must share one
    // height.
    lines_->setUniformItemSizes(true);
    // Laid out a batch at a time: a file of a quarter of a million lines holds the window up for no layout.
    lines_->setLayoutMode(QListView::Batched);
    // The points end the line: a long activity's name gives way in its middle.
    lines_->setTextElideMode(Qt::ElideMiddle);
    connect(sheet_, &QPushButton::clicked, this, [this] { emit sheetRequested(name_); });
    connect(level_, &QPushButton::clicked, this, [this] { emit levelChangeRequested(name_); });

    auto *buttons = new QVBoxLayout;
    buttons->addWidget(level_);
    buttons->addWidget(sheet_);
    buttons->addStretch();
    auto *top = new QHBoxLayout;
    top->addWidget(figures_, 1);
    top->addLayout(buttons);
    // The charts on the left; the games and the file's lines beside them.
    auto *splitter = new QSplitter(Qt::Horizontal, this);
    // One chart at a time, each with the page's height: two of them beside the lists would leave
    // their axes no room.
    auto *charts = new QTabWidget(splitter);
    charts->setObjectName(QStringLiteral("pupilCharts"));
    charts->addTab(pointsChart_, tr("Points"));
    charts->addTab(levelChart_, tr("Niveaux"));
    charts->addTab(chartFigures_, tr("En chiffres"));
    auto *lists = new QTabWidget(splitter);
    lists->setObjectName(QStringLiteral("pupilLists"));
    lists->addTab(games_, tr("Parties"));
    lists->addTab(lines_, tr("Lignes du fichier"));
    // The order sets the indexes used below: 0 for the charts, 1 for the lists.
    splitter->addWidget(charts);
    splitter->addWidget(lists);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    splitter->setSizes({3000, 2000}); // in proportion, whatever the page's width
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(splitter, 1);
}

QString PupilPage::name() const { return name_; }

// The row is looked up by name at each call, so no row number is kept that a change in the model
// could make wrong.
void PupilPage::showFrom(const ClassModel &model)
{
    const int row = model.row(name_);
    // Everything shown before is emptied, so that no old figure stays beside the message, and the
    // buttons go grey because there is no row left to act on.
    if (row < 0) {
        figures_->setText(typeset(tr("Le fichier de « %1 » n'est plus un fichier d'élève du dossier.").arg(name_)));
        sheet_->setEnabled(false);
        level_->setEnabled(false);
        replaceChart(pointsChart_, new QChart);
        replaceChart(levelChart_, new QChart);
        chartFigures_->show({});
        gamesModel_->setGames({});
        linesModel_->setHistory({});
        return;
    }
    // An earlier call may have disabled the buttons while the file was missing.
    sheet_->setEnabled(true);
    level_->setEnabled(true);
    const PupilEntry &pupil = model.pupil(row);
    const ClassFigures::Row &figures = model.figures(row);
    // The six values go into a single arg() call, which fills the places in one pass: a "%2"
    // inside a name is not taken for a place to fill. A dash stands for a missing average and,
    // without games, for the last date, which is read from the end of the list.
    QString text = tr("%1 — %2 (dont %3 de 10 points ou plus), meilleurs points : %4, moyenne des 5 dernières : "
                      "%5, dernière partie : %6.")
                       .arg(name_, counted(qsizetype(figures.games.size()), tr("partie"), tr("parties")),
                            frenchLocale().toString(figures.promotions),
                            model.text(row, ClassModel::BestPoints),
                            figures.status.recentAverage ? pointsText(*figures.status.recentAverage)
                                                         : QStringLiteral("—"),
                            figures.games.empty() ? QStringLiteral("—") : gameDateText(figures.games.back()));
    text += QLatin1Char('\n')
        + tr("État : %1. %2").arg(statusText(figures.status), statusReason(figures.status, figures.week));
    for (const ClassFigures::Activity &activity : figures.activities)
        text += QLatin1Char('\n') + activityFigures(activity);
    // Without a journal the counts leave out games that brought no points, and the text says so.
    text += QLatin1Char('\n')
        + (pupil.journal
               ? tr("Journal des parties : %1, celles à 0 point et celles quittées avant la fin comprises.")
                     .arg(counted(qsizetype(pupil.journal->entries.size()), tr("partie notée"), tr("parties notées")))
               : tr("Pas de journal des parties pour cet élève : seules les parties qui ont rapporté des "
                    "points sont connues."));
    const std::size_t unreadable = pupil.history->unreadableLines.size();
    if (unreadable > 0)
        text += QLatin1Char('\n')
            + counted(qsizetype(unreadable), tr("ligne illisible, marquée dans les lignes du fichier."),
                      tr("lignes illisibles, marquées dans les lignes du fichier."));
    // The sentence supplies the outer quotes and the separator the inner ones: Lea and LEA come
    // out as « Lea », « LEA ».
    if (const QStringList twins = model.lookAlikes(row); !twins.isEmpty())
        text += QLatin1Char('\n')
            + tr("Doublon possible : « %1 » s'écrit comme ce nom (fichiers distincts).")
                  .arg(twins.join(QStringLiteral(" », « ")));
    // Done once over the finished text; the part from statusReason() has already been through
    // typeset().
    figures_->setText(typeset(text));
    // One game with a known day is enough to enable the charts. Without one they are still
    // replaced, but shown disabled.
    const bool played
        = std::any_of(figures.games.begin(), figures.games.end(), [](const PlayedGame &game) { return game.day; });
    pointsChart_->setEnabled(played);
    levelChart_->setEnabled(played);
    replaceChart(pointsChart_, pointsChart(figures.activities));
    replaceChart(levelChart_, levelChart(figures.activities));
    chartFigures_->show(pointsTable(figures.activities));
    gamesModel_->setGames(figures.games);
    linesModel_->setHistory(pupil.history);
    // Comes after setHistory(), so that the view goes to the end of the new lines, not of the
    // former ones.
    lines_->scrollToBottom();
}

#include "pupilpage.h"

#include "charts.h"
#include "classmodel.h"
#include "french.h"
#include "statuswords.h"

#include <QChart>
#include <QChartView>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>

namespace {

void replaceChart(QChartView *view, QChart *chart)
{
    QChart *old = view->chart();
    view->setChart(chart);
    delete old;
}

// "« La droite graduée » : niveau 2 sur 3, 4 parties, meilleurs points : 12."
QString activityFigures(const ClassFigures::Activity &activity)
{
    const QString name = QObject::tr("« %1 »").arg(activityText(activity.activity));
    if (activity.games.empty())
        return QObject::tr("%1 : pas encore jouée.").arg(name);
    const auto byPoints = [](const PlayedGame &a, const PlayedGame &b) { return a.points < b.points; };
    const int best = std::max_element(activity.games.begin(), activity.games.end(), byPoints)->points;
    const QString level = activity.level.value_or(1) > pupils::ownLevelLastLevel
        ? QObject::tr("a terminé les %1 niveaux").arg(pupils::ownLevelLastLevel)
        : QObject::tr("niveau %1 sur %2").arg(activity.level.value_or(1)).arg(pupils::ownLevelLastLevel);
    return QObject::tr("%1 : %2, %3, meilleurs points : %4.")
        .arg(name, level, counted(qsizetype(activity.games.size()), QObject::tr("partie"), QObject::tr("parties")))
        .arg(best);
}

} // namespace

PupilPage::PupilPage(const QString &name, QWidget *parent)
    : QWidget(parent)
    , name_(name)
    , figures_(new QLabel(this))
    , sheet_(new QPushButton(tr("Fiche de l'élève (PDF)…"), this))
    , points_(new QChartView(this))
    , level_(new QChartView(this))
    , lines_(new QListWidget(this))
{
    setObjectName(QStringLiteral("pupilPage"));
    figures_->setObjectName(QStringLiteral("pupilFigures"));
    points_->setObjectName(QStringLiteral("pupilChart"));
    level_->setObjectName(QStringLiteral("levelChart"));
    lines_->setObjectName(QStringLiteral("pupilLines"));
    sheet_->setObjectName(QStringLiteral("pupilSheet"));
    for (QChartView *view : {points_, level_})
        view->setRenderHint(QPainter::Antialiasing);
    figures_->setWordWrap(true);
    figures_->setTextFormat(Qt::PlainText);
    points_->setMinimumHeight(240);
    level_->setMinimumHeight(170);
    lines_->setMinimumWidth(260);
    connect(sheet_, &QPushButton::clicked, this, [this] { emit sheetRequested(name_); });
    auto *top = new QHBoxLayout;
    top->addWidget(figures_, 1);
    top->addWidget(sheet_, 0, Qt::AlignTop);
    // The charts take the height; the file's lines stand beside them.
    auto *splitter = new QSplitter(Qt::Horizontal, this);
    auto *charts = new QWidget(splitter);
    auto *chartsLayout = new QVBoxLayout(charts);
    chartsLayout->setContentsMargins(0, 0, 0, 0);
    chartsLayout->addWidget(points_, 3);
    chartsLayout->addWidget(level_, 2);
    splitter->addWidget(charts);
    splitter->addWidget(lines_);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({3000, 1000}); // in proportion, whatever the page's width
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(splitter, 1);
}

QString PupilPage::name() const { return name_; }

void PupilPage::showFrom(const ClassModel &model)
{
    const int row = model.row(name_);
    lines_->clear();
    if (row < 0) {
        figures_->setText(typeset(tr("Le fichier de « %1 » n'est plus un fichier d'élève du dossier.").arg(name_)));
        sheet_->setEnabled(false);
        replaceChart(points_, new QChart);
        replaceChart(level_, new QChart);
        return;
    }
    sheet_->setEnabled(true);
    const PupilEntry &pupil = model.pupil(row);
    const PupilSummary &summary = model.summary(row);
    const std::vector<PlayedGame> &games = model.games(row);
    const QString level = summary.level > engine::lastLevel ? tr("a terminé les %1 niveaux").arg(engine::lastLevel)
                                                            : tr("niveau %1").arg(summary.level);
    QString text = tr("%1 — %2, %3, %4, meilleurs points : %5, moyenne des 5 dernières : %6, dernière partie : %7.")
                       .arg(name_, level, counted(qsizetype(games.size()), tr("partie"), tr("parties")),
                            counted(summary.promotions, tr("passage de niveau"), tr("passages de niveau")),
                            model.text(row, ClassModel::BestPoints), model.text(row, ClassModel::Average),
                            model.text(row, ClassModel::LastDate));
    text += QLatin1Char('\n') + tr("État : %1. %2").arg(statusText(model.status(row)), statusReason(model.status(row)));
    for (const ClassFigures::Activity &activity : model.activities(row))
        text += QLatin1Char('\n') + activityFigures(activity);
    text += QLatin1Char('\n')
        + (pupil.journal
               ? tr("Journal des parties : %1, celles à 0 point comprises.")
                     .arg(counted(qsizetype(pupil.journal->entries.size()), tr("partie notée"), tr("parties notées")))
               : tr("Pas de journal des parties pour cet élève : seules les parties qui ont rapporté des "
                    "points sont connues."));
    const std::size_t unreadable = pupil.history->unreadableLines.size();
    if (unreadable > 0)
        text += QLatin1Char('\n')
            + counted(qsizetype(unreadable), tr("ligne illisible, marquée ci-dessous."),
                      tr("lignes illisibles, marquées ci-dessous."));
    if (const QStringList twins = model.lookAlikes(row); !twins.isEmpty())
        text += QLatin1Char('\n')
            + tr("Doublon possible : « %1 » s'écrit comme ce nom (fichiers distincts).")
                  .arg(twins.join(QStringLiteral(" », « ")));
    figures_->setText(typeset(text));
    const bool played = std::any_of(games.begin(), games.end(), [](const PlayedGame &game) { return game.day; });
    points_->setVisible(played);
    level_->setVisible(played);
    replaceChart(points_, pointsChart(games));
    replaceChart(level_, levelChart(games));
    const auto &lines = pupil.history->lines;
    const auto &bad = pupil.history->unreadableLines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto *item = new QListWidgetItem(lineText(lines[i]), lines_);
        if (std::find(bad.begin(), bad.end(), i) != bad.end()) {
            item->setBackground(QColor(255, 220, 220));
            item->setToolTip(
                typeset(tr("Cette ligne ne se lit pas comme un résultat de partie : elle est montrée telle quelle.")));
        }
    }
    lines_->scrollToBottom();
}

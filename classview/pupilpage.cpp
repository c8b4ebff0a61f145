#include "pupilpage.h"

#include "charts.h"
#include "classmodel.h"

#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>

PupilPage::PupilPage(const QString &name, QWidget *parent)
    : QWidget(parent)
    , name_(name)
    , figures_(new QLabel(this))
    , chart_(new QChartView(this))
    , lines_(new QListWidget(this))
{
    setObjectName(QStringLiteral("pupilPage"));
    chart_->setObjectName(QStringLiteral("pupilChart"));
    lines_->setObjectName(QStringLiteral("pupilLines"));
    chart_->setRenderHint(QPainter::Antialiasing);
    figures_->setWordWrap(true);
    figures_->setTextFormat(Qt::PlainText);
    chart_->setMinimumHeight(320);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(figures_);
    layout->addWidget(chart_, 3);
    layout->addWidget(lines_, 2);
}

QString PupilPage::name() const { return name_; }

void PupilPage::showFrom(const ClassModel &model)
{
    const int row = model.row(name_);
    lines_->clear();
    if (row < 0) {
        figures_->setText(tr("Le fichier de « %1 » n'est plus un fichier d'élève du dossier.").arg(name_));
        chart_->setChart(new QChart);
        return;
    }
    const PupilEntry &pupil = model.pupil(row);
    const PupilSummary &summary = model.summary(row);
    QString text = tr("%1 — niveau %2, %3 parties, %4 passage(s) de niveau, meilleurs points : %5, moyenne des 5 "
                      "dernières : %6, dernière partie : %7.")
                       .arg(name_)
                       .arg(summary.level)
                       .arg(summary.games)
                       .arg(summary.promotions)
                       .arg(model.text(row, ClassModel::BestPoints), model.text(row, ClassModel::Average),
                            model.text(row, ClassModel::LastDate));
    if (summary.mayNeedHelp)
        text += QLatin1Char('\n')
            + tr("%1 parties de suite sans passer de niveau : cet élève a peut-être besoin d'aide.")
                  .arg(summary.gamesWithoutPromotion);
    const std::size_t unreadable = pupil.history->unreadableLines.size();
    if (unreadable > 0)
        text += QLatin1Char('\n') + tr("%n ligne(s) illisible(s), marquée(s) ci-dessous.", nullptr, int(unreadable));
    figures_->setText(text);
    QChart *old = chart_->chart();
    chart_->setChart(pupilChart(*pupil.history));
    delete old;
    const auto &lines = pupil.history->lines;
    const auto &bad = pupil.history->unreadableLines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto *item = new QListWidgetItem(lineText(lines[i]), lines_);
        if (std::find(bad.begin(), bad.end(), i) != bad.end()) {
            item->setBackground(QColor(255, 220, 220));
            item->setToolTip(
                tr("Cette ligne ne se lit pas comme un résultat de partie : elle est montrée telle quelle."));
        }
    }
    lines_->scrollToBottom();
}

#include "classreport.h"

#include "charts.h"
#include "classmodel.h"
#include "french.h"
#include "statuswords.h"

#include <QBuffer>
#include <QChart>
#include <QGraphicsScene>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include <functional>

namespace {

// Columns of a table: titles and their share of the page's width.
struct Column
{
    QString title;
    qreal share;
    Qt::Alignment alignment = Qt::AlignCenter;
};

// Draws pages top to bottom and numbers them; keeps the texts it wrote, page by page.
class ReportPainter
{
public:
    ReportPainter(QPagedPaintDevice &device, int totalPages)
        : device_(device)
        , painter_(&device)
        , width_(device.width())
        , totalPages_(totalPages)
    {
        setFont(10);
        footerHeight_ = rowHeight_ * 1.5;
        height_ = device.height() - footerHeight_;
        pages_.append(QStringList());
    }

    bool isActive() const { return painter_.isActive(); }

    void setFont(qreal points, bool bold = false)
    {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPointSizeF(points);
        font.setBold(bold);
        painter_.setFont(font);
        rowHeight_ = painter_.fontMetrics().height() * 1.35;
    }

    void newPage()
    {
        footer();
        device_.newPage();
        pages_.append(QStringList());
        y_ = 0;
    }

    // The last page's number, once everything is drawn.
    QList<QStringList> finish()
    {
        footer();
        return pages_;
    }

    // A paragraph, wrapped to the page's width.
    void line(const QString &text, qreal points, bool bold = false)
    {
        setFont(points, bold);
        const QString shown = typeset(text);
        const QRectF bounds
            = painter_.boundingRect(QRectF(0, y_, width_, height_), Qt::AlignLeft | Qt::TextWordWrap, shown);
        painter_.drawText(QRectF(0, y_, width_, bounds.height()), Qt::AlignLeft | Qt::TextWordWrap, shown);
        pages_.last() << shown;
        y_ += std::max(bounds.height(), rowHeight_) + rowHeight_ * 0.2;
        setFont(10);
    }

    void skip(qreal rows) { y_ += rowHeight_ * rows; }

    bool fits(int rows) const { return y_ + rowHeight_ * rows <= height_; }

    int rowsLeft() const { return int((height_ - y_) / rowHeight_); }

    void row(const QList<Column> &columns, const QStringList &cells, bool header, const QColor &background = {})
    {
        setFont(header ? 9 : 10, header);
        if (background.isValid())
            painter_.fillRect(QRectF(0, y_, width_, rowHeight_), background);
        qreal x = 0;
        const qreal pad = rowHeight_ * 0.15;
        for (int i = 0; i < columns.size(); ++i) {
            const qreal w = columns[i].share * width_;
            const QString text = painter_.fontMetrics().elidedText(cells.value(i), Qt::ElideRight, int(w - 2 * pad));
            painter_.drawText(QRectF(x + pad, y_, w - 2 * pad, rowHeight_), columns[i].alignment | Qt::AlignVCenter,
                              text);
            x += w;
        }
        pages_.last() << cells.join(QLatin1Char('\t'));
        y_ += rowHeight_;
        painter_.setPen(QPen(QColor(180, 180, 180), 0));
        painter_.drawLine(QPointF(0, y_), QPointF(width_, y_));
        painter_.setPen(Qt::black);
        setFont(10);
    }

    // The chart laid out at a size in pixels where its labels fit (at least 640 wide and 240
    // high), then scaled to its place on the page.
    void chart(QChart *chart, qreal heightShare)
    {
        QGraphicsScene scene;
        scene.addItem(chart);
        const QRectF target(0, y_, width_, heightShare * height_);
        const QSizeF size = target.size() * std::max(640 / target.width(), 240 / target.height());
        chart->resize(size);
        scene.render(&painter_, target, QRectF(QPointF(), size));
        y_ += target.height() + rowHeight_ * 0.3;
    }

private:
    void footer()
    {
        setFont(8);
        const QString text = QStringLiteral("page %1 sur %2").arg(pages_.size()).arg(std::max(totalPages_, 1));
        painter_.drawText(QRectF(0, height_, width_, footerHeight_), Qt::AlignRight | Qt::AlignBottom, text);
        pages_.last() << text;
        setFont(10);
    }

    QPagedPaintDevice &device_;
    QPainter painter_;
    qreal width_;
    qreal height_ = 0;
    qreal footerHeight_ = 0;
    int totalPages_;
    qreal y_ = 0;
    qreal rowHeight_ = 0;
    QList<QStringList> pages_;
};

QString dateText(QDate date) { return frenchLocale().toString(date, QLocale::ShortFormat); }

QString periodText(const ReportOptions &options)
{
    return QStringLiteral("Période : du %1 au %2.").arg(dateText(options.from), dateText(options.to));
}

QString heading(const ReportOptions &options)
{
    return options.school.isEmpty() ? QStringLiteral("Classe « %1 »").arg(options.className)
                                    : QStringLiteral("%1 — classe « %2 »").arg(options.school, options.className);
}

bool inPeriod(const PlayedGame &game, const ReportOptions &options)
{
    return game.day && toQDate(*game.day) >= options.from && toQDate(*game.day) <= options.to;
}

// The strips' games of the row played in the period.
std::vector<PlayedGame> gamesInPeriod(const ClassModel &model, int row, const ReportOptions &options)
{
    std::vector<PlayedGame> games;
    for (const PlayedGame &game : model.games(row)) {
        if (inPeriod(game, options))
            games.push_back(game);
    }
    return games;
}

// A game of one of the activities with levels of their own, with its activity.
struct ActivityGame
{
    int activity;
    PlayedGame game;
};

// The row's games of those activities played in the period, by date.
std::vector<ActivityGame> activityGamesInPeriod(const ClassModel &model, int row, const ReportOptions &options)
{
    std::vector<ActivityGame> games;
    for (const ClassFigures::Activity &activity : model.activities(row)) {
        for (const PlayedGame &game : activity.games) {
            if (inPeriod(game, options))
                games.push_back({activity.activity, game});
        }
    }
    std::stable_sort(games.begin(), games.end(),
                     [](const ActivityGame &a, const ActivityGame &b) { return *a.game.day < *b.game.day; });
    return games;
}

// "La droite graduée : 2 parties sur la période ; niveau 2 sur 3."
QString activityPeriodText(const ClassFigures::Activity &activity, const ReportOptions &options)
{
    const qsizetype played = std::count_if(activity.games.begin(), activity.games.end(),
                                           [&](const PlayedGame &game) { return inPeriod(game, options); });
    const QString games = played == 0
        ? QStringLiteral("aucune partie sur la période")
        : counted(played, QStringLiteral("partie"), QStringLiteral("parties")) + QStringLiteral(" sur la période");
    const int level = activity.level.value_or(1);
    const QString reached = level > pupils::ownLevelLastLevel
        ? QStringLiteral("tous ses niveaux sont terminés")
        : QStringLiteral("niveau %1 sur %2").arg(level).arg(pupils::ownLevelLastLevel);
    return QStringLiteral("%1 : %2 ; %3.").arg(activityText(activity.activity), games, reached);
}

void paintSummary(ReportPainter &page, const ClassModel &model, const QList<int> &rows, const ReportOptions &options)
{
    const QList<Column> columns{
        {QStringLiteral("Élève"), 0.16, Qt::AlignLeft},
        {QStringLiteral("État"), 0.23, Qt::AlignLeft},
        {QStringLiteral("Niveau"), 0.07},
        {QStringLiteral("Droite"), 0.07},
        {QStringLiteral("Fractions"), 0.08},
        {QStringLiteral("Parties*"), 0.08},
        {QStringLiteral("Dernière"), 0.11},
        {QStringLiteral("Moy. 5"), 0.06},
        {QStringLiteral("Cette semaine"), 0.14},
    };
    QStringList titles;
    for (const Column &column : columns)
        titles << column.title;
    int games = 0;
    QList<int> perStatus(allStatuses().size(), 0);
    for (int row : rows) {
        games += int(gamesInPeriod(model, row, options).size());
        ++perStatus[allStatuses().indexOf(model.status(row).kind)];
    }
    page.line(QStringLiteral("Suivi de la classe — %1").arg(heading(options)), 16, true);
    page.line(QStringLiteral("Rapport du %1. %2 : %3, %4 sur la période.")
                  .arg(frenchLocale().toString(options.to, QLocale::LongFormat), periodText(options).chopped(1))
                  .arg(counted(rows.size(), QStringLiteral("élève"), QStringLiteral("élèves")),
                       counted(games, QStringLiteral("partie"), QStringLiteral("parties"))),
              11);
    if (!options.filter.isEmpty())
        page.line(QStringLiteral("Élèves retenus par le filtre : %1.").arg(options.filter), 10, true);
    QStringList counts;
    for (qsizetype i = 0; i < perStatus.size(); ++i) {
        if (perStatus[i] > 0)
            counts << statusCount(allStatuses()[i], perStatus[i]);
    }
    if (!counts.isEmpty())
        page.line(counts.join(QStringLiteral(" · ")) + QLatin1Char('.'), 10);
    page.line(QStringLiteral("Niveau, Parties, Dernière, Moy. 5 et Cette semaine : les bandes unité. Droite : "
                             "niveau à « La droite graduée » ; Fractions : niveau à « Fractions égales »."),
              8);
    page.line(QStringLiteral("* parties jouées sur la période."), 8);
    page.skip(0.3);
    page.row(columns, titles, true);
    for (int row : rows) {
        if (!page.fits(1)) {
            page.newPage();
            page.row(columns, titles, true);
        }
        page.row(columns,
                 {model.text(row, ClassModel::Name), model.text(row, ClassModel::Status),
                  model.text(row, ClassModel::Level), model.text(row, ClassModel::NumberLineLevel),
                  model.text(row, ClassModel::EqualFractionsLevel),
                  QString::number(gamesInPeriod(model, row, options).size()), model.text(row, ClassModel::LastDate),
                  model.text(row, ClassModel::Average), model.text(row, ClassModel::ThisWeek)},
                 false, statusColour(model.status(row).kind));
    }
}

// The last of the strips' games, as many as `fitting` rows hold.
void paintStripsGames(ReportPainter &page, const std::vector<PlayedGame> &games, std::size_t fitting)
{
    const QList<Column> columns{
        {QStringLiteral("Date"), 0.4}, {QStringLiteral("Niveau"), 0.3}, {QStringLiteral("Points"), 0.3}};
    const std::size_t shown = std::min(games.size(), fitting);
    if (shown == 0)
        return;
    page.row(columns, {QStringLiteral("Date"), QStringLiteral("Niveau"), QStringLiteral("Points")}, true);
    for (std::size_t i = games.size() - shown; i < games.size(); ++i) {
        const PlayedGame &game = games[i];
        page.row(columns, {dateText(toQDate(*game.day)), QString::number(game.level), QString::number(game.points)},
                 false, game.points >= pupils::pointsToPass ? QColor(215, 240, 215) : QColor());
    }
    if (shown < games.size())
        page.line(
            QStringLiteral("Plus %1 de la période, plus anciennes, non détaillées ici.")
                .arg(counted(qsizetype(games.size() - shown), QStringLiteral("partie"), QStringLiteral("parties"))),
            9);
}

// The last games of the other activities, each labelled by its activity, as many as `fitting`
// rows hold.
void paintActivityGames(ReportPainter &page, const std::vector<ActivityGame> &games, std::size_t fitting)
{
    const std::size_t shown = std::min(games.size(), fitting);
    if (shown == 0)
        return;
    const QList<Column> columns{{QStringLiteral("Date"), 0.25},
                                {QStringLiteral("Autre activité"), 0.35, Qt::AlignLeft},
                                {QStringLiteral("Niveau"), 0.2},
                                {QStringLiteral("Points"), 0.2}};
    page.row(
        columns,
        {QStringLiteral("Date"), QStringLiteral("Autre activité"), QStringLiteral("Niveau"), QStringLiteral("Points")},
        true);
    for (std::size_t i = games.size() - shown; i < games.size(); ++i) {
        const ActivityGame &played = games[i];
        page.row(columns,
                 {dateText(toQDate(*played.game.day)), activityText(played.activity),
                  QString::number(played.game.level), QString::number(played.game.points)},
                 false, played.game.points >= pupils::pointsToPass ? QColor(215, 240, 215) : QColor());
    }
    if (shown < games.size())
        page.line(
            QStringLiteral("Plus %1 des autres activités, plus anciennes, non détaillées ici.")
                .arg(counted(qsizetype(games.size() - shown), QStringLiteral("partie"), QStringLiteral("parties"))),
            9);
}

// The pupil's page: its summary in words, its charts and as many of its last games as fit.
void paintPupil(ReportPainter &page, const ClassModel &model, int row, const ReportOptions &options, bool sheet)
{
    const PupilEntry &pupil = model.pupil(row);
    const PupilSummary &summary = model.summary(row);
    const std::vector<PlayedGame> games = gamesInPeriod(model, row, options);
    const std::vector<ActivityGame> others = activityGamesInPeriod(model, row, options);
    page.line(pupil.name, 16, true);
    if (sheet)
        page.line(heading(options), 11);
    page.line(periodText(options), 10);
    const int promoted = int(std::count_if(games.begin(), games.end(),
                                           [](const PlayedGame &game) { return game.points >= pupils::pointsToPass; }));
    const QString level = summary.level > engine::lastLevel
        ? QStringLiteral("Tous les niveaux du jeu sont terminés.")
        : QStringLiteral("Niveau actuel : %1 sur %2.").arg(summary.level).arg(engine::lastLevel);
    if (games.empty() && !others.empty())
        page.line(QStringLiteral("Aucune partie des bandes unité sur la période. %1").arg(level), 10);
    else if (games.empty())
        page.line(QStringLiteral("Aucune partie jouée sur la période. %1").arg(level), 10);
    else
        page.line(
            QStringLiteral("%1 sur la période, dont %2 de %3 points ou plus (passage au niveau suivant). %4")
                .arg(counted(qsizetype(games.size()), QStringLiteral("partie jouée"), QStringLiteral("parties jouées")),
                     frenchLocale().toString(promoted))
                .arg(pupils::pointsToPass)
                .arg(level),
            10);
    page.line(QStringLiteral("État : %1. %2").arg(statusText(model.status(row)), statusReason(model.status(row))), 10,
              true);
    for (const ClassFigures::Activity &activity : model.activities(row)) {
        if (activity.level)
            page.line(activityPeriodText(activity, options), 10);
    }
    if (!pupil.journal)
        page.line(QStringLiteral("Sans journal des parties : les parties à 0 point ne sont pas comptées."), 9);
    if (!games.empty()) {
        page.chart(pointsChart(games), sheet ? 0.3 : 0.27);
        page.chart(levelChart(games), sheet ? 0.18 : 0.16);
    }
    // Each table needs a row for its titles and one for the games left out. The other activities'
    // table takes what it needs, up to half the rows left when the strips' table is there too.
    const int rowsLeft = std::max(page.rowsLeft(), 0);
    const int otherRows
        = others.empty() ? 0 : std::min(int(others.size()) + 2, games.empty() ? rowsLeft : rowsLeft / 2);
    paintStripsGames(page, games, std::size_t(std::max(rowsLeft - otherRows - 2, 0)));
    paintActivityGames(page, others, std::size_t(std::max(otherRows - 2, 0)));
}

using Painting = std::function<void(ReportPainter &)>;

// Paints twice: once to count the pages, then numbered.
QList<QStringList> paintNumbered(QPagedPaintDevice &device, const Painting &paint)
{
    QBuffer counting;
    counting.open(QIODevice::WriteOnly);
    QPdfWriter draft(&counting);
    draft.setResolution(device.logicalDpiY());
    draft.setPageLayout(device.pageLayout());
    int total = 0;
    {
        ReportPainter page(draft, 0);
        if (!page.isActive())
            return {};
        paint(page);
        total = int(page.finish().size());
    }
    ReportPainter page(device, total);
    if (!page.isActive())
        return {};
    paint(page);
    return page.finish();
}

std::optional<QString> writePdf(const QString &path, const QString &title,
                                const std::function<void(QPagedPaintDevice &)> &paint)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    {
        QPdfWriter writer(&file);
        writer.setTitle(typeset(title));
        writer.setCreator(QStringLiteral("Fractions — suivi de la classe"));
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                         QPageLayout::Millimeter));
        paint(writer);
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

} // namespace

QList<QStringList> paintReport(QPagedPaintDevice &device, const ClassModel &model, const QList<int> &rows,
                               const ReportOptions &options)
{
    return paintNumbered(device, [&](ReportPainter &page) {
        paintSummary(page, model, rows, options);
        for (int row : rows) {
            page.newPage();
            paintPupil(page, model, row, options, false);
        }
    });
}

QList<QStringList> paintPupilSheet(QPagedPaintDevice &device, const ClassModel &model, int row,
                                   const ReportOptions &options)
{
    return paintNumbered(device, [&](ReportPainter &page) { paintPupil(page, model, row, options, true); });
}

std::optional<QString> writeReportPdf(const QString &path, const ClassModel &model, const QList<int> &rows,
                                      const ReportOptions &options)
{
    return writePdf(path, QStringLiteral("Suivi de la classe « %1 »").arg(options.className),
                    [&](QPagedPaintDevice &device) { paintReport(device, model, rows, options); });
}

std::optional<QString> writePupilSheetPdf(const QString &path, const ClassModel &model, int row,
                                          const ReportOptions &options)
{
    return writePdf(path, QStringLiteral("Fiche de « %1 »").arg(model.pupil(row).name),
                    [&](QPagedPaintDevice &device) { paintPupilSheet(device, model, row, options); });
}

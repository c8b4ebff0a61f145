/*
 * Paints a class report on a paged device: a summary table, then a page for each chosen row.
 * ReportPainter keeps a vertical position that its drawing methods move down the page, while
 * paintSummary() and paintPupil() decide what is drawn and when a page is full. paintReport() runs
 * them in order on a device whose resolution and layout are already set, because the page size is
 * read once at the start. writeReportPdf() prepares such a device over a file that replaces the
 * target only when committed.
 */
#include "report.h"

#include "charts.h"
#include "classmodel.h"

#include <QChart>
#include <QGraphicsScene>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

// Fills the summary rows of pupils who may need help; the note above the table calls it "fond
// orangé", so the two must change together.
const QColor helpColour(255, 214, 170);

// Columns of a table: titles and their share of the page's width.
struct Column
{
    QString title;
    // A fraction of the page's width. The shares of one table add up to 1, otherwise it falls
    // short of the right edge or runs past it.
    qreal share;
    Qt::Alignment alignment = Qt::AlignCenter;
};

// Draws from top to bottom, with y_ as the top of the next thing drawn, in device units. The
// methods that change the font go back to 10 points at their end, so that fits(), rowsLeft() and
// skip() count in rows of ordinary text.
class ReportPainter
{
public:
    explicit ReportPainter(QPagedPaintDevice &device)
        : device_(device)
        , painter_(&device)
        , width_(device.width())
        , height_(device.height())
    {
        // Gives rowHeight_ its first value; rowsLeft() divides by it.
        setFont(10);
    }

    bool isActive() const { return painter_.isActive(); }

    void setFont(qreal points, bool bold = false)
    {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPointSizeF(points);
        font.setBold(bold);
        painter_.setFont(font);
        // The font's height plus about a third, as room between the lines.
        rowHeight_ = painter_.fontMetrics().height() * 1.35;
    }

    void newPage()
    {
        device_.newPage();
        y_ = 0;
    }

    void line(const QString &text, qreal points, bool bold = false)
    {
        setFont(points, bold);
        painter_.drawText(QRectF(0, y_, width_, rowHeight_), Qt::AlignLeft | Qt::AlignVCenter, text);
        // Moved on before the font goes back to 10 points, since setFont() also changes
        // rowHeight_: a 16-point title takes a 16-point row.
        y_ += rowHeight_;
        setFont(10);
    }

    void skip(qreal rows) { y_ += rowHeight_ * rows; }

    bool fits(int rows) const { return y_ + rowHeight_ * rows <= height_; }

    // Rounded towards zero, so a row that would only partly fit is not counted. It can be negative
    // once y_ is past the bottom.
    int rowsLeft() const { return int((height_ - y_) / rowHeight_); }

    // Columns and cells are paired by position. A missing cell is drawn empty, as value() returns
    // an empty string past the end, and text too long for its column is cut with an ellipsis. An
    // invalid background means no fill.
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
        y_ += rowHeight_;
        // A pen of width 0 draws a line one device pixel wide at any resolution. The pen is put
        // back to black because text is drawn with it too.
        painter_.setPen(QPen(QColor(180, 180, 180), 0));
        painter_.drawLine(QPointF(0, y_), QPointF(width_, y_));
        painter_.setPen(Qt::black);
        setFont(10);
    }

    // The chart drawn at its own size in pixels, scaled to the page's width.
    void chart(QChart *chart, qreal heightShare)
    {
        // The scene takes ownership of the chart and deletes it on return, so the caller must hand
        // over a chart that nothing else owns or uses later.
        QGraphicsScene scene;
        scene.addItem(chart);
        // Same proportions as the target, so nothing is stretched and no side is left blank. On an
        // area of 180 by 267 with a share of 0.38, the chart is 900 by about 507 and the target
        // 180 by about 101.
        const QSizeF size(900, 900 * heightShare * height_ / width_);
        chart->resize(size);
        const QRectF target(0, y_, width_, heightShare * height_);
        scene.render(&painter_, target, QRectF(QPointF(), size));
        y_ += target.height() + rowHeight_ * 0.5;
    }

private:
    QPagedPaintDevice &device_;
    QPainter painter_;
    qreal width_;
    qreal height_;
    qreal y_ = 0;
    qreal rowHeight_ = 0;
};

void paintSummary(ReportPainter &page, const ClassModel &model, const QList<int> &rows, const QString &className,
                  QDate today)
{
    const QList<Column> columns{
        {QStringLiteral("Élève"), 0.2, Qt::AlignLeft},
        {QStringLiteral("Niveau"), 0.08},
        {QStringLiteral("Parties"), 0.08},
        {QStringLiteral("Dernière partie"), 0.15},
        {QStringLiteral("Dern. pts"), 0.11},
        {QStringLiteral("Meilleurs"), 0.1},
        {QStringLiteral("Moy. 5"), 0.09},
        {QStringLiteral("Passages"), 0.1},
        {QStringLiteral("Jours"), 0.09},
    };
    // In the same order as the columns above: a change to one list needs the same change in the
    // other.
    const QList<int> shown{ClassModel::Name,     ClassModel::Level,      ClassModel::Games,
                           ClassModel::LastDate, ClassModel::LastPoints, ClassModel::BestPoints,
                           ClassModel::Average,  ClassModel::Promotions, ClassModel::DaysSince};
    int games = 0;
    int helped = 0;
    for (int row : rows) {
        games += model.summary(row).games;
        helped += model.summary(row).mayNeedHelp ? 1 : 0;
    }
    page.line(QStringLiteral("Suivi de la classe « %1 »").arg(className), 16, true);
    page.line(QStringLiteral("Rapport du %1 : %2 élèves, %3 parties.")
                  .arg(QLocale().toString(today, QLocale::LongFormat))
                  .arg(rows.size())
                  .arg(games),
              11);
    // The colour is explained only when at least one row will have it.
    if (helped > 0)
        page.line(QStringLiteral(
                      "Sur fond orangé : %1 élève(s) ayant joué %2 parties ou plus de suite sans passer de niveau.")
                      .arg(helped)
                      .arg(gamesBeforeHelp),
                  10);
    page.skip(0.5);
    QStringList titles;
    for (const Column &column : columns)
        titles << column.title;
    page.row(columns, titles, true);
    for (int row : rows) {
        // Tested before each row, so a page is opened only when a row needs it, and the titles are
        // repeated at its top.
        if (!page.fits(1)) {
            page.newPage();
            page.row(columns, titles, true);
        }
        QStringList cells;
        for (int column : shown)
            cells << model.text(row, column);
        page.row(columns, cells, false, model.summary(row).mayNeedHelp ? helpColour : QColor());
    }
}

// Draws on the current page and opens none; the caller has to start a new one first.
void paintPupil(ReportPainter &page, const ClassModel &model, int row)
{
    const PupilEntry &pupil = model.pupil(row);
    const PupilSummary &summary = model.summary(row);
    page.line(pupil.name, 16, true);
    page.line(
        QStringLiteral(
            "Niveau %1 · %2 parties · %3 passage(s) de niveau · meilleurs points : %4 · moyenne des 5 dernières : %5")
            .arg(summary.level)
            .arg(summary.games)
            .arg(summary.promotions)
            .arg(model.text(row, ClassModel::BestPoints), model.text(row, ClassModel::Average)),
        10);
    if (summary.mayNeedHelp)
        page.line(QStringLiteral("%1 parties de suite sans passer de niveau : cet élève a peut-être besoin d'aide.")
                      .arg(summary.gamesWithoutPromotion),
                  10, true);
    // The new chart passes to the scene inside chart(), which deletes it.
    page.chart(pupilChart(*pupil.history), 0.38);
    const QList<Column> columns{{QStringLiteral("Date"), 0.2},
                                {QStringLiteral("Niveau"), 0.12},
                                {QStringLiteral("Activité"), 0.53, Qt::AlignLeft},
                                {QStringLiteral("Points"), 0.15}};
    const auto &games = pupil.history->games;
    const std::size_t unreadable = pupil.history->unreadableLines.size();
    const int notes = 2;
    // One row is kept for the titles and two for the notes below the table. The floor of 0
    // matters: a negative number turned into size_t would become huge. With 20 rows left, 17 games
    // fit.
    const std::size_t fitting = std::size_t(std::max(page.rowsLeft() - 1 - notes, 0));
    const std::size_t shown = std::min(games.size(), fitting);
    page.row(columns,
             {QStringLiteral("Date"), QStringLiteral("Niveau"), QStringLiteral("Activité"), QStringLiteral("Points")},
             true);
    // Takes the end of the list and keeps its order. With 50 games and room for 17 it starts at
    // index 33, and the note below speaks of 33 earlier games.
    for (std::size_t i = games.size() - shown; i < games.size(); ++i) {
        const ResultLine &game = games[i];
        page.row(columns,
                 {gameDateText(game), QString::number(game.level),
                  game.activity == 2 ? QStringLiteral("Isoler une fraction inférieure à l'unité")
                                     : QStringLiteral("Fractionner une unité"),
                  QString::number(game.points)},
                 false, game.points >= promotionPoints ? QColor(215, 240, 215) : QColor());
    }
    if (shown < games.size())
        page.line(
            QStringLiteral("Les %1 parties précédentes sont dans le fichier de l'élève.").arg(games.size() - shown), 9);
    if (unreadable > 0)
        page.line(QStringLiteral("%1 ligne(s) du fichier ne se lisent pas comme un résultat.").arg(unreadable), 9);
}

} // namespace

void paintReport(QPagedPaintDevice &device, const ClassModel &model, const QList<int> &rows, const QString &className,
                 QDate today)
{
    ReportPainter page(device);
    // The painter could not start on the device, so nothing is painted.
    if (!page.isActive())
        return;
    paintSummary(page, model, rows, className, today);
    // The page is opened before each pupil, not after, so the report does not end on a blank one;
    // with no rows only the summary is painted.
    for (int row : rows) {
        page.newPage();
        paintPupil(page, model, row);
    }
}

std::optional<QString> writeReportPdf(const QString &path, const ClassModel &model, const QList<int> &rows,
                                      const QString &className, QDate today)
{
    // Writes to a temporary file that takes the target's place at commit(), so a failure before
    // that leaves an existing report as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    {
        // The writer lives in this block so that it is gone before commit() closes the file it
        // writes to.
        QPdfWriter writer(&file);
        writer.setTitle(QStringLiteral("Suivi de la classe « %1 »").arg(className));
        writer.setCreator(QStringLiteral("Fractions — suivi de la classe"));
        // Resolution and layout are set before painting, as ReportPainter reads the page size when
        // built. At 300 dots per inch, the 180 mm between the margins make about 2126 dots.
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                         QPageLayout::Millimeter));
        paintReport(writer, model, rows, className, today);
    }
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

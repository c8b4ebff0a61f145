/*
 * Paints the class report and the single pupil's sheet onto a paged device, and writes either of
 * them as an A4 PDF. ReportPainter keeps a cursor that moves down the page as paragraphs, table
 * rows and charts are drawn, and the paint functions decide what comes next and when a page ends.
 * Each document is painted twice through paintNumbered, first on a throwaway draft to learn the
 * page count, so painting must give the same layout both times. The texts drawn are also gathered
 * page by page and returned. Most figures come from the model's whole history, and games are
 * filtered by the period of the options where a text speaks of it.
 */
#include "classreport.h"

#include "charts.h"
#include "classmodel.h"
#include "french.h"
#include "statuswords.h"

#include "pupils/progression.h"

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
    // A fraction of the page's width, not a length: 0.2 is a fifth of the page. fitColumns
    // replaces it with the share finally used.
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
        // The font comes first because it sets rowHeight_, from which the footer's height is
        // taken. height_ is then what remains above the footer, and the fitting tests measure
        // against it.
        setFont(10);
        footerHeight_ = rowHeight_ * 1.5;
        height_ = device.height() - footerHeight_;
        pages_.append(QStringList());
    }

    bool isActive() const { return painter_.isActive(); }

    // Also changes rowHeight_, the unit of skip, fits and rowsLeft. The drawing methods therefore
    // go back to size 10 before they return, so that callers always count in rows of that size.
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
        // The footer belongs to the page being left, so it is drawn before the device moves on and
        // before a new list of texts raises the page number. The last page has no newPage after
        // it, hence the call in finish(), which must come once and last.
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
        // An empty text still takes a full row. The spacing uses the row height of the paragraph's
        // own size, so size 10 is restored only afterwards. No page is started here: a caller with
        // much to write has to see to that.
        y_ += std::max(bounds.height(), rowHeight_) + rowHeight_ * 0.2;
        setFont(10);
    }

    void skip(qreal rows) { y_ += rowHeight_ * rows; }

    bool fits(int rows) const { return y_ + rowHeight_ * rows <= height_; }

    // Rounded towards zero, and negative once the cursor is well past height_, so callers must
    // clamp it before using it as a count.
    int rowsLeft() const { return int((height_ - y_) / rowHeight_); }

    // The columns' shares refitted so that each is at least as wide as its longest word, in the
    // header's font and in the cells': a cell may wrap between words, never cut one. The width
    // left is shared in proportion to the shares asked.
    void fitColumns(QList<Column> &columns, const QList<QStringList> &rows)
    {
        // The space on both sides of a cell, plus two device units of slack. It is worked out at
        // the size 10 row height, before the loop changes fonts.
        const qreal pad = 2 * rowHeight_ * 0.15 + 2;
        QList<qreal> least(columns.size(), 0);
        for (bool header : {true, false}) {
            setFont(header ? 9 : 10, header);
            const QFontMetricsF metrics = painter_.fontMetrics();
            for (const QStringList &cells : rows) {
                for (qsizetype i = 0; i < columns.size() && i < cells.size(); ++i) {
                    for (const QString &word : cells[i].split(QLatin1Char(' '), Qt::SkipEmptyParts))
                        least[i] = std::max(least[i], (metrics.horizontalAdvance(word) + pad) / width_);
                }
            }
            for (qsizetype i = 0; i < columns.size(); ++i) {
                for (const QString &word : columns[i].title.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    least[i] = std::max(least[i], (metrics.horizontalAdvance(word) + pad) / width_);
            }
        }
        setFont(10);
        qreal needed = 0, asked = 0;
        for (qsizetype i = 0; i < columns.size(); ++i) {
            needed += least[i];
            asked += columns[i].share;
        }
        const qreal spare = std::max(0.0, 1.0 - needed);
        // With least widths adding up to 0.6, the spare is 0.4. A column needing 0.1 that asked
        // for 0.25 of a total of 1 gets 0.1 + 0.4 × 0.25 = 0.2. The shares then add up to 1 again.
        for (qsizetype i = 0; i < columns.size(); ++i)
            columns[i].share = least[i] + spare * columns[i].share / asked;
    }

    // The height a row of these cells takes, each cell wrapped to its column: no cell is cut.
    qreal rowHeightFor(const QList<Column> &columns, const QStringList &cells, bool header)
    {
        // Measures in the very font row() draws with, since another size or weight would wrap
        // differently. The font stays set on return, and row() puts size 10 back.
        setFont(header ? 9 : 10, header);
        const qreal pad = rowHeight_ * 0.15;
        qreal height = rowHeight_;
        for (int i = 0; i < columns.size(); ++i) {
            const qreal w = columns[i].share * width_ - 2 * pad;
            // value(i) gives an empty text when the row has fewer cells than there are columns, so
            // a short row is drawn with blanks at its end.
            const QRectF needed = painter_.boundingRect(QRectF(0, 0, w, height_), Qt::TextWordWrap, cells.value(i));
            height = std::max(height, needed.height() + 2 * pad);
        }
        return height;
    }

    bool fitsRow(const QList<Column> &columns, const QStringList &cells, bool header)
    {
        return y_ + rowHeightFor(columns, cells, header) <= height_;
    }

    void row(const QList<Column> &columns, const QStringList &cells, bool header, const QColor &background = {})
    {
        const qreal height = rowHeightFor(columns, cells, header);
        setFont(header ? 9 : 10, header);
        // A default QColor is invalid and means no background. The fill has to come before the
        // texts, which it would otherwise cover.
        if (background.isValid())
            painter_.fillRect(QRectF(0, y_, width_, height), background);
        qreal x = 0;
        const qreal pad = rowHeight_ * 0.15;
        for (int i = 0; i < columns.size(); ++i) {
            const qreal w = columns[i].share * width_;
            painter_.drawText(QRectF(x + pad, y_ + pad, w - 2 * pad, height - 2 * pad),
                              columns[i].alignment | Qt::AlignVCenter | Qt::TextWordWrap, cells.value(i));
            x += w;
        }
        // A row is kept as one text with its cells separated by tabs, while a paragraph is kept as
        // it was typeset.
        pages_.last() << cells.join(QLatin1Char('\t'));
        y_ += height;
        // Width 0 gives a line one device pixel thick whatever the resolution. The pen also
        // colours text, so black is restored for whatever is drawn next.
        painter_.setPen(QPen(QColor(180, 180, 180), 0));
        painter_.drawLine(QPointF(0, y_), QPointF(width_, y_));
        painter_.setPen(Qt::black);
        setFont(10);
    }

    // The chart laid out at the size it has on paper, counted in screen pixels (96 an inch), so
    // that its texts print at the size they have on screen; at least 560 by 220 pixels, where
    // every label of its axes fits. Then scaled to its place on the page.
    void chart(QChart *chart, qreal heightShare)
    {
        QGraphicsScene scene;
        // The scene takes ownership of the chart and deletes it when this method returns. Callers
        // must pass a newly made chart and not use it afterwards.
        scene.addItem(chart);
        const QRectF target(0, y_, width_, heightShare * height_);
        const qreal toScreen = 96.0 / device_.logicalDpiX();
        // One factor for both directions keeps the chart's proportions. At 300 dots an inch it
        // starts at 96 / 300 = 0.32: a target 2000 wide becomes 640 pixels, above the minimum of
        // 560. A target 1000 wide would give only 320, so 560 / 1000 = 0.56 is used instead,
        // unless the height asks for more.
        const QSizeF size = target.size() * std::max({toScreen, 560 / target.width(), 170 / target.height()});
        chart->resize(size);
        scene.render(&painter_, target, QRectF(QPointF(), size));
        y_ += target.height() + rowHeight_ * 0.3;
    }

private:
    void footer()
    {
        setFont(8);
        // The number of lists in pages_ is the current page's number, as a list is added whenever
        // a page begins. The draft pass has no total yet and writes 1 in its place.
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

// A chart's figures, as a small table under it.
void paintFigures(ReportPainter &page, const ChartTable &table)
{
    if (table.rows.isEmpty())
        return;
    QList<Column> columns;
    const qreal first = 0.22;
    // The first column takes 0.22 and the others share the rest equally: with five columns, 0.78 /
    // 4 = 0.195 each. The lower bound of 1 avoids dividing by zero when the header has a single
    // column.
    const qreal other = (1.0 - first) / qreal(std::max<qsizetype>(table.header.size() - 1, 1));
    for (qsizetype i = 0; i < table.header.size(); ++i)
        columns << Column{table.header[i], i == 0 ? first : other, i == 0 ? Qt::AlignLeft : Qt::AlignCenter};
    page.fitColumns(columns, table.rows);
    page.row(columns, table.header, true);
    for (const QStringList &row : table.rows)
        page.row(columns, row, false);
    page.skip(0.3);
}

QString heading(const ReportOptions &options)
{
    return options.school.isEmpty() ? QStringLiteral("Classe « %1 »").arg(options.className)
                                    : QStringLiteral("%1 — classe « %2 »").arg(options.school, options.className);
}

bool inPeriod(const PlayedGame &game, const ReportOptions &options)
{
    // Both end days are included. A game without a day is never in the period, so code working on
    // the filtered games may dereference day without testing it.
    return game.day && toQDate(*game.day) >= options.from && toQDate(*game.day) <= options.to;
}

// The row's games of every activity played in the period, oldest first.
std::vector<PlayedGame> gamesInPeriod(const ClassModel &model, int row, const ReportOptions &options)
{
    std::vector<PlayedGame> games;
    for (const PlayedGame &game : model.figures(row).games) {
        if (inPeriod(game, options))
            games.push_back(game);
    }
    return games;
}

// The row's activities with only their games of the period, for the charts.
std::vector<ClassFigures::Activity> activitiesInPeriod(const ClassModel &model, int row, const ReportOptions &options)
{
    // A copy, so that filtering leaves the model's figures whole. Only the two lists of games are
    // cut down: an activity without games in the period stays in its place, with its level.
    std::vector<ClassFigures::Activity> activities = model.figures(row).activities;
    for (ClassFigures::Activity &activity : activities) {
        const auto outside = [&](const PlayedGame &game) { return !inPeriod(game, options); };
        activity.games.erase(std::remove_if(activity.games.begin(), activity.games.end(), outside),
                             activity.games.end());
        activity.chartGames.erase(std::remove_if(activity.chartGames.begin(), activity.chartGames.end(), outside),
                                  activity.chartGames.end());
    }
    return activities;
}

void paintSummary(ReportPainter &page, const ClassModel &model, const QList<int> &rows, const ReportOptions &options)
{
    QList<Column> columns{{QStringLiteral("Élève"), 0.14, Qt::AlignLeft}, {QStringLiteral("État"), 0.19, Qt::AlignLeft}};
    // The activities divide 0.24 between them however many there are. With the other columns
    // (0.14, 0.19, 0.08, 0.11, 0.07 and 0.17) the shares add up to 1.
    const qreal activityShare = 0.24 / qreal(core::activities.size());
    for (std::size_t a = 0; a < core::activities.size(); ++a)
        columns << Column{activityShortTitle(a), activityShare};
    columns << Column{QStringLiteral("Parties*"), 0.08} << Column{QStringLiteral("Dernière"), 0.11}
            << Column{QStringLiteral("Moy. 5"), 0.07} << Column{QStringLiteral("Cette semaine"), 0.17};
    QStringList titles;
    for (const Column &column : columns)
        titles << column.title;
    int games = 0;
    QList<int> perStatus(allStatuses().size(), 0);
    for (int row : rows) {
        games += int(gamesInPeriod(model, row, options).size());
        // allStatuses() must hold every kind a pupil can have: indexOf gives -1 for one it lacks,
        // which is no valid place in perStatus.
        ++perStatus[allStatuses().indexOf(model.status(row).kind)];
    }
    page.line(QStringLiteral("Suivi de la classe — %1").arg(heading(options)), 16, true);
    page.line(QStringLiteral("Rapport du %1. Du %2 au %3 : %4, %5 sur la période.")
                  .arg(frenchLocale().toString(options.to, QLocale::LongFormat), dateText(options.from),
                       dateText(options.to), counted(rows.size(), QStringLiteral("élève"), QStringLiteral("élèves")),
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
    QStringList legend;
    for (std::size_t a = 0; a < core::activities.size(); ++a)
        legend << QStringLiteral("%1 : niveau à « %2 »").arg(activityShortTitle(a), activityTitle(a));
    page.line(legend.join(QStringLiteral(" ; ")) + QStringLiteral(". Parties, Dernière, Moy. 5 et Cette semaine : "
                                                                  "toutes les activités."),
              8);
    page.line(QStringLiteral("* parties jouées sur la période."), 8);
    QList<QStringList> table;
    for (int row : rows) {
        QStringList cells{model.text(row, ClassModel::Name), model.text(row, ClassModel::Status)};
        for (std::size_t a = 0; a < core::activities.size(); ++a)
            cells << model.text(row, ClassModel::activityColumn(a));
        // The cells must follow the order in which the columns were added above. Of the four
        // figures below only the number of games is limited to the period; the last date, the
        // average and the week ignore the options.
        const ClassFigures::Row &figures = model.figures(row);
        cells << QString::number(gamesInPeriod(model, row, options).size())
              << (figures.games.empty() ? QStringLiteral("—") : gameDateText(figures.games.back()))
              << model.text(row, ClassModel::Average)
              << weekText(figures.week.gamesThisWeek, figures.week.levelsThisWeek);
        table << cells;
    }
    page.fitColumns(columns, table);
    page.skip(0.3);
    page.row(columns, titles, true);
    for (qsizetype i = 0; i < table.size(); ++i) {
        // The row is measured with its wrapped cells before it is drawn, so it moves to the next
        // page whole. The titles are repeated there, and the fitted columns stay the same from
        // page to page.
        if (!page.fitsRow(columns, table[i], false)) {
            page.newPage();
            page.row(columns, titles, true);
        }
        // table was filled in the order of rows, so the same index finds the pupil whose status
        // colours the line.
        page.row(columns, table[i], false, statusColour(model.status(rows[i]).kind));
    }
}

// The last games of every activity, as many as `fitting` rows hold.
void paintGames(ReportPainter &page, const std::vector<PlayedGame> &games, std::size_t fitting)
{
    const std::size_t shown = std::min(games.size(), fitting);
    if (shown == 0)
        return;
    const QList<Column> columns{{QStringLiteral("Date"), 0.2},      {QStringLiteral("Activité"), 0.32, Qt::AlignLeft},
                                {QStringLiteral("Niveau"), 0.12},   {QStringLiteral("Points"), 0.12},
                                {QStringLiteral("Durée"), 0.12},    {QStringLiteral("Fin"), 0.12}};
    QStringList titles;
    for (const Column &column : columns)
        titles << column.title;
    page.row(columns, titles, true);
    // Starts at the first game that is kept: with 50 games and room for 20, it runs from 30 to 49,
    // still oldest first, and the line below the table tells of the 30 left out.
    for (std::size_t i = games.size() - shown; i < games.size(); ++i) {
        const PlayedGame &game = games[i];
        // Leaving early is tested before the points, so a game that was left early keeps that
        // colour even with enough points to pass. Other games get an invalid colour, hence no
        // background. A missing duration or an unknown end is shown as a dash, not as zero.
        page.row(columns,
                 {dateText(toQDate(*game.day)), activityTitle(game.activity), QString::number(game.level),
                  QString::number(game.points), game.duration ? durationText(*game.duration) : QStringLiteral("—"),
                  game.ended ? (game.leftEarly ? QStringLiteral("quittée") : QStringLiteral("finie"))
                             : QStringLiteral("—")},
                 false,
                 game.leftEarly                             ? QColor(255, 235, 200)
                     : game.points >= pupils::pointsToPass ? QColor(215, 240, 215)
                                                            : QColor());
    }
    if (shown < games.size())
        page.line(
            QStringLiteral("Plus %1 de la période, plus anciennes, non détaillées ici.")
                .arg(counted(qsizetype(games.size() - shown), QStringLiteral("partie"), QStringLiteral("parties"))),
            9);
}

// The pupil's page: its summary in words, its charts with their figures and as many of its last
// games as fit.
void paintPupil(ReportPainter &page, const ClassModel &model, int row, const ReportOptions &options, bool sheet)
{
    const PupilEntry &pupil = model.pupil(row);
    const ClassFigures::Row &figures = model.figures(row);
    const std::vector<PlayedGame> games = gamesInPeriod(model, row, options);
    const std::vector<ClassFigures::Activity> activities = activitiesInPeriod(model, row, options);
    page.line(pupil.name, 16, true);
    if (sheet)
        page.line(heading(options), 11);
    page.line(periodText(options), 10);
    if (games.empty()) {
        page.line(QStringLiteral("Aucune partie jouée sur la période."), 10);
    } else {
        const int promoted = int(std::count_if(games.begin(), games.end(), [](const PlayedGame &game) {
            return game.points >= pupils::pointsToPass;
        }));
        const int leftEarly
            = int(std::count_if(games.begin(), games.end(), [](const PlayedGame &game) { return game.leftEarly; }));
        QString text = QStringLiteral("%1 sur la période, dont %2 de %3 points ou plus (passage au niveau suivant)")
                           .arg(counted(qsizetype(games.size()), QStringLiteral("partie jouée"),
                                        QStringLiteral("parties jouées")),
                                frenchLocale().toString(promoted))
                           .arg(pupils::pointsToPass);
        if (leftEarly > 0)
            text += QStringLiteral(" et %1").arg(counted(leftEarly, QStringLiteral("quittée avant la fin"),
                                                         QStringLiteral("quittées avant la fin")));
        page.line(text + QLatin1Char('.'), 10);
    }
    // The status and its reason come from the pupil's figures as they stand, not from the games of
    // the period, so they can speak of games the counts above leave out.
    page.line(QStringLiteral("État : %1. %2").arg(statusText(figures.status), statusReason(figures.status, figures.week)),
              10, true);
    // Levels are read from the unfiltered figures while games are counted in the period, so an
    // activity played only before it still shows its level, with no game. One that was never
    // played nor set has no level and gets no line.
    for (const ClassFigures::Activity &activity : figures.activities) {
        if (!activity.level)
            continue;
        const core::ActivityRow &row = core::activities[activity.activity];
        const qsizetype played = std::count_if(games.begin(), games.end(), [&](const PlayedGame &game) {
            return game.activity == activity.activity;
        });
        // A level one past the last means the activity is finished: with 10 levels, 11 gives the
        // finished wording and 10 gives "niveau 10 sur 10". A level of 0 is shown as 1.
        const QString reached = *activity.level > row.lastLevel
            ? QStringLiteral("tous ses niveaux sont terminés")
            : QStringLiteral("niveau %1 sur %2").arg(std::max(*activity.level, 1)).arg(row.lastLevel);
        // The added "sur la période" belongs to the second branch only, because + binds tighter
        // than ?:, and the wording for no game already contains it.
        page.line(QStringLiteral("%1 : %2 ; %3.")
                      .arg(activityTitle(activity.activity),
                           played == 0 ? QStringLiteral("aucune partie sur la période")
                                       : counted(played, QStringLiteral("partie"), QStringLiteral("parties"))
                                   + QStringLiteral(" sur la période"),
                           reached),
                  10);
    }
    if (!pupil.journal)
        page.line(QStringLiteral("Sans journal des parties : les parties à 0 point ne sont pas comptées."), 9);
    if (!games.empty()) {
        // The charts are built anew at each call, as page.chart() destroys the one it is given and
        // the page is painted twice.
        page.chart(pointsChart(activities), sheet ? 0.3 : 0.28);
        page.chart(levelChart(activities), 0.18);
        paintFigures(page, pointsTable(activities));
    }
    // The games' table: a row for its titles and one for the games left out.
    paintGames(page, games, std::size_t(std::max(page.rowsLeft() - 2, 0)));
}

using Painting = std::function<void(ReportPainter &)>;

// Paints twice: once to count the pages, then numbered.
QList<QStringList> paintNumbered(QPagedPaintDevice &device, const Painting &paint)
{
    QBuffer counting;
    counting.open(QIODevice::WriteOnly);
    QPdfWriter draft(&counting);
    // The draft must have the device's resolution and page layout, or texts would wrap and pages
    // break elsewhere and the total would be wrong for the real pass. Its output stays in the
    // memory buffer and is dropped.
    draft.setResolution(device.logicalDpiY());
    draft.setPageLayout(device.pageLayout());
    int total = 0;
    {
        // The 0 stands for a total not known yet. It changes only the footer's words, which have
        // their own strip below height_, so the page breaks don't depend on it.
        ReportPainter page(draft, 0);
        if (!page.isActive())
            return {};
        paint(page);
        total = int(page.finish().size());
    }
    ReportPainter page(device, total);
    if (!page.isActive())
        return {};
    // The same callback runs a second time, so it must not consume or change what it paints from.
    // The texts returned are those of this pass, with the true page total in their footers.
    paint(page);
    return page.finish();
}

// Gives nothing on success, else the system's message for the screen. QSaveFile writes to a
// temporary file, so a file already at this path keeps its content until commit() succeeds.
std::optional<QString> writePdf(const QString &path, const QString &title,
                                const std::function<void(QPagedPaintDevice &)> &paint)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    {
        // The inner block destroys the writer before commit(): it writes to the file and must be
        // done with it by then.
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

// The summary opens the document and every pupil then starts a page of its own, in the order of
// rows. With a summary of one page, 25 pupils give 26 pages.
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

// No newPage is needed, as the painter starts on a first page. The sheet flag adds the school and
// class under the name, which the report has already given in its summary.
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

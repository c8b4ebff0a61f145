// The report and the charts: a summary page then a page per pupil, numbered, with the period
// and the filter said; the one-page sheet of a pupil; and the series of the charts as drawn
// offscreen, points against dates and the level on a chart of its own.

#include "fixtureclass.h"

#include "classview/charts.h"
#include "classview/classmodel.h"
#include "classview/classreport.h"
#include "classview/french.h"

#include <QBuffer>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QDateTimeAxis>
#include <QPdfWriter>

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QImage>
#include <QLineSeries>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

int pdfPages(const QByteArray &pdf)
{
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    return int(QString::fromLatin1(pdf).count(page));
}

// The texts each page of a painting holds, painted on a PDF in memory.
template<typename Paint>
QList<QStringList> pagesOf(Paint &&paint)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(150);
    return paint(writer);
}

QList<QPointF> pointsOf(QChart *chart, const QString &name)
{
    for (QAbstractSeries *series : chart->series()) {
        if (series->name() == name)
            return static_cast<QLineSeries *>(series)->points();
    }
    return {};
}

// The dates and values of a series, the dates as ISO days.
QStringList datedPoints(QChart *chart, const QString &name)
{
    QStringList points;
    for (const QPointF &point : pointsOf(chart, name))
        points << QDateTime::fromMSecsSinceEpoch(qint64(point.x())).date().toString(Qt::ISODate) + QLatin1Char('=')
                + QString::number(point.y());
    return points;
}

// The chart laid out and painted in a view, as the window shows it.
void render(QChart *chart)
{
    QChartView view(chart);
    view.resize(800, 500);
    QImage image(view.size(), QImage::Format_ARGB32);
    QPainter painter(&image);
    view.render(&painter);
    painter.end();
    view.setChart(new QChart); // the caller keeps the chart
    chart->setParent(nullptr);
}

} // namespace

class ClassReportTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        dir_ = std::make_unique<QTemporaryDir>();
        writeFixtureClass(dir_->path() + QStringLiteral("/ORVEL"));
        model_.setReading(readClassFolder(dir_->path() + QStringLiteral("/ORVEL")), fixtureToday);
        options_ = {QStringLiteral("École des Tilleuls"), QStringLiteral("CM1 B"), QDate(2026, 9, 1), fixtureToday, {}};
    }

    void pdfHasSummaryAndOnePagePerPupil_data()
    {
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("whole class") << QList<int>{0, 1, 2, 3, 4};
        QTest::newRow("filtered class") << QList<int>{2};
        QTest::newRow("no pupil") << QList<int>{};
    }

    void pdfHasSummaryAndOnePagePerPupil()
    {
        QFETCH(QList<int>, rows);
        const QString path = dir_->path() + QStringLiteral("/rapport.pdf");
        QCOMPARE(writeReportPdf(path, model_, rows, options_), std::nullopt);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray pdf = file.readAll();
        QVERIFY(pdf.startsWith("%PDF-"));
        QCOMPARE(pdfPages(pdf), 1 + rows.size());
    }

    void pagesNumberedWithPeriodAndNames()
    {
        const QList<QStringList> pages = pagesOf([&](QPdfWriter &writer) {
            return paintReport(writer, model_, {0, 1, 2, 3, 4}, options_);
        });
        QCOMPARE(pages.size(), 6);
        for (qsizetype i = 0; i < pages.size(); ++i)
            QCOMPARE(pages[i].last(), QStringLiteral("page %1 sur 6").arg(i + 1));
        QCOMPARE(pages[0][0], QStringLiteral("Suivi de la classe — École des Tilleuls — classe «\u00a0CM1 B\u00a0»"));
        QVERIFY(pages[0][1].contains(QStringLiteral("Du 01/09/2026 au 15/12/2026\u00a0: 5 élèves, 11 parties sur la période")));
        // One colon in the sentence: the period is not said twice.
        QCOMPARE(pages[0][1].count(QLatin1Char(':')), 1);
        QVERIFY(pages[0].contains(
            QStringLiteral("1 avec trop peu de parties · 1 n'a pas encore joué · 1 a terminé · 2 progressent.")));
        // No filter, nothing said of one.
        QVERIFY(!pages[0].join(QLatin1Char('\n')).contains(QStringLiteral("filtre")));
    }

    void filterSaid()
    {
        options_.filter = QStringLiteral("en difficulté");
        const QList<QStringList> pages
            = pagesOf([&](QPdfWriter &writer) { return paintReport(writer, model_, {}, options_); });
        QVERIFY(pages[0].contains(QStringLiteral("Élèves retenus par le filtre\u00a0: en difficulté.")));
    }

    void periodBoundsThePupilsGames()
    {
        options_.from = QDate(2026, 12, 9);
        const QList<QStringList> pages = pagesOf(
            [&](QPdfWriter &writer) { return paintPupilSheet(writer, model_, model_.row("Alice"), options_); });
        QCOMPARE(pages.size(), 1);
        const QStringList &page = pages[0];
        QCOMPARE(page[0], "Alice");
        QCOMPARE(page[1], QStringLiteral("École des Tilleuls — classe «\u00a0CM1 B\u00a0»"));
        QCOMPARE(page[2], QStringLiteral("Période\u00a0: du 09/12/2026 au 15/12/2026."));
        QVERIFY(page[3].startsWith(QStringLiteral("1 partie jouée sur la période, dont 0 de 10 points ou plus")));
        QVERIFY(page.contains(QStringLiteral("Les bandes unité\u00a0: 1 partie sur la période\u202f; niveau 3 sur 10.")));
        QVERIFY(page.contains(QStringLiteral("10/12/2026\tLes bandes unité\t3\t6\t—\t—")));
        QVERIFY(!page.join(QLatin1Char('\n')).contains(QStringLiteral("08/12/2026")));
        QCOMPARE(page.last(), "page 1 sur 1");
    }

    void sheetOfAPupilWhoNeverPlayed()
    {
        const QList<QStringList> pages = pagesOf(
            [&](QPdfWriter &writer) { return paintPupilSheet(writer, model_, model_.row("Dylan"), options_); });
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages[0].contains(QStringLiteral("Aucune partie jouée sur la période.")));
        QVERIFY(pages[0].contains(
            QStringLiteral("Les bandes unité\u00a0: aucune partie sur la période\u202f; niveau 1 sur 10.")));
        // Nothing drawn after the words: no empty chart nor table.
        QCOMPARE(pages[0].size(), 8);
        QVERIFY(pages[0].contains(QStringLiteral("Sans journal des parties\u00a0: les parties à 0 point ne sont pas "
                                                 "comptées.")));
        const QString path = dir_->path() + QStringLiteral("/fiche.pdf");
        QCOMPARE(writePupilSheetPdf(path, model_, model_.row("Dylan"), options_), std::nullopt);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(pdfPages(file.readAll()), 1);
    }

    void otherActivitiesLabelled()
    {
        const QString folder = dir_->path() + QStringLiteral("/CE2");
        writeActivitiesClass(folder);
        ClassModel model;
        model.setReading(readClassFolder(folder), fixtureToday);
        options_.from = QDate(2026, 12, 2);
        const QList<QStringList> pages = pagesOf([&](QPdfWriter &writer) {
            return paintReport(writer, model, {0, 1, 2}, options_);
        });
        QCOMPARE(pages.size(), 4);
        // The summary: the level in each activity, then figures of every activity's games.
        QVERIFY(pages[0].contains(
            QStringLiteral("In\u00e8s\tprogresse\t3\t3\t1\t—\t4\t14/12/2026\t9,8\t1 partie, +1 niveau")));
        QVERIFY(pages[0].contains(QStringLiteral("Jules\tprogresse\t1\t2\t—\t—\t3\t14/12/2026\t6,3\t2 parties")));
        QVERIFY(pages[0].contains(QStringLiteral("Kenza\ten difficulté\t2\t4\t1\t—\t1\t15/12/2026\t3,2\t1 partie")));
        // Inès's page: her games of the period, every activity in one table by date, each labelled.
        const QStringList &ines = pages[1];
        QVERIFY(ines[2].startsWith(QStringLiteral("4 parties jouées sur la période")));
        QVERIFY(
            ines.contains(QStringLiteral("La droite graduée\u00a0: 2 parties sur la période\u202f; niveau 3 sur 4.")));
        QVERIFY(
            ines.contains(QStringLiteral("Fractions égales\u00a0: 1 partie sur la période\u202f; niveau 1 sur 4.")));
        const qsizetype table = ines.indexOf(QStringLiteral("Date\tActivité\tNiveau\tPoints\tDurée\tFin"));
        QVERIFY(table > 0);
        QCOMPARE(ines.mid(table + 1, 4),
                 QStringList({QStringLiteral("02/12/2026\tLa droite graduée\t1\t12\t—\t—"),
                              QStringLiteral("03/12/2026\tFractions égales\t1\t4\t—\t—"),
                              QStringLiteral("08/12/2026\tLes bandes unité\t3\t6\t—\t—"),
                              QStringLiteral("14/12/2026\tLa droite graduée\t2\t15\t—\t—")}));
        // Under the charts, their figures: one row per activity played in the period.
        QVERIFY(ines.contains(QStringLiteral("Activité\tParties\tPremière\tDernière\tMeilleurs points\tMoyenne\tNiveau")));
        QVERIFY(ines.contains(
            QStringLiteral("La droite graduée\t2\t02/12/2026\t14/12/2026\t15\t13,5 points\t3")));
        // Jules played no strips game: his number line games are his page's.
        const QStringList &jules = pages[2];
        QVERIFY(jules[2].startsWith(QStringLiteral("3 parties jouées sur la période")));
        QVERIFY(jules.contains(QStringLiteral("14/12/2026\tLa droite graduée\t2\t8\t—\t—")));
        QVERIFY(!jules.join(QLatin1Char('\n')).contains(QStringLiteral("Fractions égales")));
        // Kenza's number line game is out of the period; her level in it is said all the same. Her
        // journal's game tells its duration and how it ended.
        QVERIFY(pages[3].contains(
            QStringLiteral("La droite graduée\u00a0: aucune partie sur la période\u202f; niveau 4 sur 4.")));
        QVERIFY(pages[3].contains(QStringLiteral("15/12/2026\tFractions égales\t1\t0\t5\u00a0min\tfinie")));
    }

    // A pupil who played a lot still gets a sheet of one page: the table of games cut to the
    // latest that fit, saying how many it leaves out.
    void longHistoryOnOnePage_data()
    {
        QTest::addColumn<int>("stripsGames");
        QTest::addColumn<int>("otherGames");
        QTest::newRow("both tables full") << 60 << 60;
        QTest::newRow("other activities only") << 0 << 80;
        QTest::newRow("few other games") << 60 << 2;
    }

    void longHistoryOnOnePage()
    {
        QFETCH(int, stripsGames);
        QFETCH(int, otherGames);
        QByteArray games;
        for (int i = 0; i < std::max(stripsGames, otherGames); ++i) {
            const QByteArray day = QDate(2026, 10, 1).addDays(i).toString(Qt::ISODate).toLatin1();
            if (i < stripsGames)
                games += fractionner(day, 2, 5);
            if (i < otherGames)
                games += egales(day, 1, 6);
        }
        const QString folder = dir_->path() + QStringLiteral("/CM2");
        QVERIFY(QDir().mkpath(folder));
        writeBytes(folder + QStringLiteral("/Lou"), pupilFile(2, games));
        ClassModel model;
        model.setReading(readClassFolder(folder), fixtureToday);
        const QList<QStringList> pages
            = pagesOf([&](QPdfWriter &writer) { return paintPupilSheet(writer, model, 0, options_); });
        QCOMPARE(pages.size(), 1);
        const QString page = pages[0].join(QLatin1Char('\n'));
        const qsizetype stripsRows = page.count(QStringLiteral("\tLes bandes unité\t2\t5"));
        const qsizetype otherRows = page.count(QStringLiteral("\tFractions égales\t1\t6"));
        QVERIFY(stripsRows + otherRows > 10);
        // The latest games are those shown; the table says how many older ones it leaves out.
        const QString last = frenchLocale().toString(
            std::min(QDate(2026, 10, 1).addDays(std::max(stripsGames, otherGames) - 1), options_.to),
            QLocale::ShortFormat);
        QVERIFY(page.contains(last + QLatin1Char('\t')));
        QCOMPARE(page.contains(QStringLiteral("de la période, plus anciennes")),
                 stripsRows + otherRows < stripsGames + otherGames);
        QVERIFY(stripsGames > 0 || stripsRows == 0);
    }

    // The PDF as a reader sees it: rendered to images and read back as text, every axis and
    // cell whole, nothing cut short by an ellipsis.
    void pdfReadBackWhole()
    {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
        if (pdftotext.isEmpty() || pdftoppm.isEmpty())
            QSKIP("pdftotext and pdftoppm (poppler-utils) are needed");
        const QString folder = dir_->path() + QStringLiteral("/CE2");
        writeActivitiesClass(folder);
        writeFixtureClass(folder);
        ClassModel model;
        model.setReading(readClassFolder(folder), fixtureToday);
        QList<int> rows;
        for (int row = 0; row < model.rowCount(); ++row)
            rows << row;
        const QString path = dir_->path() + QStringLiteral("/rapport.pdf");
        QCOMPARE(writeReportPdf(path, model, rows, options_), std::nullopt);
        QProcess text;
        text.start(pdftotext, {QStringLiteral("-layout"), path, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(60'000));
        const QString read = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(!read.contains(QStringLiteral("…")) && !read.contains(QStringLiteral("...")), qPrintable(read));
        for (const QString &whole : {QStringLiteral("a terminé les 10 niveaux"), QStringLiteral("Points de chaque partie"),
                                     QStringLiteral("Niveau joué"), QStringLiteral("Seuil de passage (10 points)"),
                                     QStringLiteral("La droite graduée"), QStringLiteral("Fractions égales"),
                                     QStringLiteral("Meilleurs")})
            QVERIFY2(read.contains(whole), qPrintable(whole));
        // The points axis of a pupil's chart carries its title and its figures.
        QVERIFY(read.contains(QStringLiteral("Points")));
        QProcess render;
        render.start(pdftoppm, {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("50"), path,
                                dir_->path() + QStringLiteral("/page")});
        QVERIFY(render.waitForFinished(60'000));
        QCOMPARE(render.exitCode(), 0);
        const QStringList images = QDir(dir_->path()).entryList({QStringLiteral("page-*.png")}, QDir::Files, QDir::Name);
        QCOMPARE(images.size(), 1 + rows.size());
        // A page drawn, not left blank.
        const QImage first(dir_->path() + QLatin1Char('/') + images.first());
        QVERIFY(!first.isNull());
        bool ink = false;
        for (int y = 0; y < first.height() && !ink; y += 2)
            for (int x = 0; x < first.width() && !ink; x += 2)
                ink = qGray(first.pixel(x, y)) < 100;
        QVERIFY(ink);
    }

    void pdfUnwritable()
    {
        const auto failure
            = writeReportPdf(dir_->path() + QStringLiteral("/absent/rapport.pdf"), model_, {0}, options_);
        QVERIFY(failure);
    }

    void pointsAgainstDates()
    {
        const int bruno = model_.row(QStringLiteral("Bruno"));
        std::unique_ptr<QChart> chart(pointsChart(model_.figures(bruno).activities));
        render(chart.get());
        QCOMPARE(datedPoints(chart.get(), "Bandes"),
                 QStringList({"2026-11-20=2", "2026-11-23=4", "2026-11-27=6", "2026-12-01=8", "2026-12-04=5"}));
        // The pass mark spans the axis and is drawn last, over the points.
        QCOMPARE(chart->series().last()->name(), QStringLiteral("Seuil de passage (10 points)"));
        const QList<QPointF> mark = pointsOf(chart.get(), "Seuil de passage (10 points)");
        QCOMPARE(mark.size(), 2);
        QCOMPARE(mark[0].y(), 10.0);
        auto *dates = qobject_cast<QDateTimeAxis *>(chart->axes(Qt::Horizontal).value(0));
        QVERIFY(dates);
        QCOMPARE(dates->min().date(), QDate(2026, 11, 19));
        QCOMPARE(dates->max().date(), QDate(2026, 12, 5));
        QCOMPARE(qint64(mark[1].x()), dates->max().toMSecsSinceEpoch());
    }

    void levelOnItsOwnChart()
    {
        const int alice = model_.row(QStringLiteral("Alice"));
        std::unique_ptr<QChart> chart(levelChart(model_.figures(alice).activities));
        render(chart.get());
        // A step at each change of level, on the day of the change.
        QCOMPARE(datedPoints(chart.get(), "Bandes"),
                 QStringList(
                     {"2026-12-01=1", "2026-12-03=1", "2026-12-03=2", "2026-12-08=2", "2026-12-08=3", "2026-12-10=3"}));
        QCOMPARE(chart->series().size(), 1);
    }

    void overviewCharts()
    {
        LevelCounts counts;
        counts.playing = {2, 1, 0, 0, 0, 0, 0, 0, 0, 1};
        counts.finished = 3;
        std::unique_ptr<QChart> levels(levelsChart({counts}));
        render(levels.get());
        auto *bars = qobject_cast<QBarSeries *>(levels->series().value(0));
        QVERIFY(bars);
        QCOMPARE(bars->barSets().size(), 1);
        QList<qreal> values;
        for (int i = 0; i < bars->barSets()[0]->count(); ++i)
            values << bars->barSets()[0]->at(i);
        QCOMPARE(values, QList<qreal>({2, 1, 0, 0, 0, 0, 0, 0, 0, 1, 3}));

        std::unique_ptr<QChart> weeks(weeksChart({{0, 3, 5}}, QDate(2026, 11, 30)));
        render(weeks.get());
        auto *weekBars = qobject_cast<QAbstractBarSeries *>(weeks->series().value(0));
        QVERIFY(weekBars);
        QCOMPARE(weekBars->barSets()[0]->at(2), 5.0);
    }

private:
    std::unique_ptr<QTemporaryDir> dir_;
    ClassModel model_;
    ReportOptions options_;
};

QTEST_MAIN(ClassReportTest)
#include "classreport_test.moc"

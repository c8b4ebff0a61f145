// The report and the charts: a summary page then a page per pupil, and the series of the
// charts as drawn offscreen.

#include "fixtureclass.h"

#include "classview/charts.h"
#include "classview/classmodel.h"
#include "classview/report.h"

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

QList<QPointF> pointsOf(QChart *chart, const QString &name)
{
    for (QAbstractSeries *series : chart->series()) {
        if (series->name() == name)
            return static_cast<QLineSeries *>(series)->points();
    }
    return {};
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
        QCOMPARE(writeReportPdf(path, model_, rows, QStringLiteral("ORVEL"), fixtureToday), std::nullopt);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray pdf = file.readAll();
        QVERIFY(pdf.startsWith("%PDF-"));
        QCOMPARE(pdfPages(pdf), 1 + rows.size());
    }

    void pdfUnwritable()
    {
        const auto failure = writeReportPdf(dir_->path() + QStringLiteral("/absent/rapport.pdf"), model_, {0},
                                            QStringLiteral("ORVEL"), fixtureToday);
        QVERIFY(failure);
    }

    void pupilChartSeries()
    {
        const int bruno = model_.row(QStringLiteral("Bruno"));
        std::unique_ptr<QChart> chart(pupilChart(*model_.pupil(bruno).history));
        render(chart.get());
        QCOMPARE(pointsOf(chart.get(), "Points"), QList<QPointF>({{1, 2}, {2, 4}, {3, 6}, {4, 8}, {5, 5}}));
        QCOMPARE(pointsOf(chart.get(), "Seuil de passage (10 points)"), QList<QPointF>({{0.5, 10}, {5.5, 10}}));
        const QList<QPointF> levels = pointsOf(chart.get(), "Niveau");
        QCOMPARE(levels.size(), 10);
        for (const QPointF &point : levels)
            QCOMPARE(point.y(), 1.0);
        // Every series reads on the games' axis and the one vertical axis.
        for (QAbstractSeries *series : chart->series())
            QCOMPARE(series->attachedAxes().size(), 2);
        QCOMPARE(chart->axes(Qt::Vertical).size(), 1);
    }

    void levelSteps()
    {
        const int alice = model_.row(QStringLiteral("Alice"));
        std::unique_ptr<QChart> chart(pupilChart(*model_.pupil(alice).history));
        render(chart.get());
        QCOMPARE(pointsOf(chart.get(), "Niveau"),
                 QList<QPointF>({{0.5, 1}, {1.5, 1}, {1.5, 2}, {2.5, 2}, {2.5, 3}, {3.5, 3}, {3.5, 3}, {4.5, 3}}));
    }

    void overviewCharts()
    {
        std::unique_ptr<QChart> levels(levelsChart({2, 1, 0, 0, 0, 0, 0, 0, 0, 1}));
        render(levels.get());
        auto *bars = qobject_cast<QBarSeries *>(levels->series().value(0));
        QVERIFY(bars);
        QCOMPARE(bars->barSets().size(), 1);
        QList<qreal> values;
        for (int i = 0; i < bars->barSets()[0]->count(); ++i)
            values << bars->barSets()[0]->at(i);
        QCOMPARE(values, QList<qreal>({2, 1, 0, 0, 0, 0, 0, 0, 0, 1}));

        std::unique_ptr<QChart> weeks(weeksChart({0, 3, 5}, QDate(2026, 11, 30)));
        render(weeks.get());
        auto *weekBars = qobject_cast<QBarSeries *>(weeks->series().value(0));
        QVERIFY(weekBars);
        QCOMPARE(weekBars->barSets()[0]->at(2), 5.0);
    }

private:
    std::unique_ptr<QTemporaryDir> dir_;
    ClassModel model_;
};

QTEST_MAIN(ClassReportTest)
#include "classreport_test.moc"

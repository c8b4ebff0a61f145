// The teacher's window driven as a teacher does: the class shows with its counts, typing
// filters it, a click on a header sorts it, a double-click opens a pupil and Ctrl+W closes it,
// Tab goes from the search to the table, a game finished elsewhere shows up, a missing folder
// is said and picked up once it appears, and exports never land in the class folder.

#include "fixtureclass.h"

#include "classview/classmodel.h"
#include "classview/classwindow.h"
#include "classview/pupilpage.h"

#include <QChartView>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

#include <memory>

class ClassWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        dir_ = std::make_unique<QTemporaryDir>();
        folder_ = dir_->path() + QStringLiteral("/ORVEL/");
        writeFixtureClass(folder_);
        window_ = std::make_unique<ClassWindow>();
        QSignalSpy shown(window_.get(), &ClassWindow::readingShown);
        window_->openFolder(folder_);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        QTRY_VERIFY(!shown.isEmpty());
        table_ = window_->findChild<QTableView *>(QStringLiteral("classTable"));
        QVERIFY(table_);
    }

    void cleanup()
    {
        window_.reset();
        dir_.reset();
    }

    void classShown()
    {
        QCOMPARE(table_->model()->rowCount(), 5);
        QCOMPARE(window_->findChild<QListWidget *>(QStringLiteral("unrecognisedFiles"))->count(), 3);
        QVERIFY(window_->findChild<QWidget *>(QStringLiteral("unrecognisedBox"))->isVisible());
        QCOMPARE(names(),
                 QStringList({QStringLiteral("=Zo\u00e9"), "Alice", "Bruno", QStringLiteral("Chlo\u00e9"), "Dylan"}));
        QCOMPARE(window_->findChild<QLabel *>(QStringLiteral("statusCounts"))->text(),
                 QStringLiteral("5 élèves\u00a0: 1 n'a pas encore joué · 1 a terminé · 3 progressent"));
        QCOMPARE(window_->windowTitle(), QStringLiteral("Classe «\u00a0ORVEL\u00a0»"));
    }

    void defaultSizeFitsSmallScreens()
    {
        QVERIFY(window_->width() <= 1024 && window_->height() <= 700);
        // Every column in view, none cut by the window's edge.
        const QHeaderView *header = table_->horizontalHeader();
        QVERIFY2(header->length() <= table_->viewport()->width(),
                 qPrintable(QStringLiteral("%1 > %2").arg(header->length()).arg(table_->viewport()->width())));
    }

    void noUnrecognisedBoxWithoutUnrecognisedFiles()
    {
        const QString clean = dir_->path() + QStringLiteral("/CM2/");
        QVERIFY(QDir().mkpath(clean));
        writeBytes(clean + QStringLiteral("Lina"), pupilFile(1, {}));
        QSignalSpy shown(window_.get(), &ClassWindow::readingShown);
        window_->openFolder(clean);
        QTRY_VERIFY(!shown.isEmpty());
        QVERIFY(!window_->findChild<QWidget *>(QStringLiteral("unrecognisedBox"))->isVisible());
    }

    void tabGoesFromSearchToTable()
    {
        auto *filter = window_->findChild<QLineEdit *>(QStringLiteral("nameFilter"));
        filter->setFocus();
        QTRY_VERIFY(filter->hasFocus());
        QTest::keyClick(filter, Qt::Key_Tab);
        QTRY_VERIFY(table_->hasFocus());
    }

    void missingFolderSaidThenPickedUp()
    {
        const QString later = dir_->path() + QStringLiteral("/partage/CM1/");
        QSignalSpy shown(window_.get(), &ClassWindow::readingShown);
        window_->openFolder(later);
        QTRY_VERIFY(!shown.isEmpty());
        auto *missing = window_->findChild<QWidget *>(QStringLiteral("missingFolder"));
        QVERIFY(missing->isVisible());
        QVERIFY(missing->findChild<QPushButton *>());
        QCOMPARE(table_->model()->rowCount(), 0);
        // The share is mounted: the class shows without a key pressed.
        QVERIFY(QDir().mkpath(later));
        writeBytes(later + QStringLiteral("Lina"), pupilFile(1, {}));
        QTRY_COMPARE_WITH_TIMEOUT(table_->model()->rowCount(), 1, 3 * ClassWindow::missingFolderMilliseconds);
        QVERIFY(!missing->isVisible());
    }

    void typingFilters()
    {
        auto *filter = window_->findChild<QLineEdit *>(QStringLiteral("nameFilter"));
        QTest::mouseClick(filter, Qt::LeftButton);
        QTest::keyClicks(filter, QStringLiteral("BR"));
        QCOMPARE(names(), QStringList({"Bruno"}));
        QTest::keyClick(filter, Qt::Key_Backspace);
        QTest::keyClick(filter, Qt::Key_Backspace);
        QCOMPARE(table_->model()->rowCount(), 5);
    }

    void headerClickSorts()
    {
        QHeaderView *header = table_->horizontalHeader();
        const QPoint best(header->sectionViewportPosition(ClassModel::BestPoints) + 5, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, best);
        QCOMPARE(names().first(), "Dylan"); // no game: nothing to show, lowest
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, best);
        QCOMPARE(names().first(), QStringLiteral("Chlo\u00e9")); // 100 points
    }

    void doubleClickOpensPupil()
    {
        auto *tabs = window_->findChild<QTabWidget *>(QStringLiteral("tabs"));
        const QRect bruno = table_->visualRect(table_->model()->index(2, ClassModel::Level));
        // A double-click comes after the press and release of its first click.
        QTest::mouseClick(table_->viewport(), Qt::LeftButton, {}, bruno.center());
        QTest::mouseDClick(table_->viewport(), Qt::LeftButton, {}, bruno.center());
        QTRY_COMPARE(tabs->count(), 3);
        auto *page = qobject_cast<PupilPage *>(tabs->currentWidget());
        QVERIFY(page);
        QCOMPARE(page->name(), "Bruno");
        auto *lines = page->findChild<QListWidget *>(QStringLiteral("pupilLines"));
        QCOMPARE(lines->count(), 10);
        // The Windows-1252 line is shown as it is, marked.
        QCOMPARE(lines->item(5)->text(), QStringLiteral("bien jou\u00e9 !"));
        QVERIFY(!lines->item(5)->toolTip().isEmpty());
        QVERIFY(lines->item(6)->toolTip().isEmpty());
        QCOMPARE(page->findChild<QChartView *>(QStringLiteral("pupilChart"))->chart()->series().size(), 2);
        QCOMPARE(page->findChild<QChartView *>(QStringLiteral("levelChart"))->chart()->series().size(), 1);
        QVERIFY(page->findChild<QLabel *>(QStringLiteral("pupilFigures"))->text().contains("Pas de journal"));
        // Ctrl+W closes the pupil's tab, and never the class's.
        QTest::keyClick(window_.get(), Qt::Key_W, Qt::ControlModifier);
        QTRY_COMPARE(tabs->count(), 2);
        QTest::keyClick(window_.get(), Qt::Key_W, Qt::ControlModifier);
        QCOMPARE(tabs->count(), 2);
    }

    void pupilPageShowsOtherActivities_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("strips");
        QTest::addColumn<QString>("numberLine");
        QTest::addColumn<QString>("equalFractions");
        QTest::newRow("both played") << QStringLiteral("In\u00e8s") << QStringLiteral("niveau 3, 2 parties, 1 passage")
                                     << QStringLiteral("niveau 3 sur 3, 2 parties, meilleurs points\u00a0: 15.")
                                     << QStringLiteral("niveau 1 sur 3, 1 partie, meilleurs points\u00a0: 4.");
        QTest::newRow("number line only") << "Jules" << QStringLiteral("niveau 1, 0 partie, 0 passage")
                                          << QStringLiteral("niveau 2 sur 3, 3 parties, meilleurs points\u00a0: 8.")
                                          << QStringLiteral("pas encore jouée.");
        QTest::newRow("finished, journal only")
            << "Kenza" << QStringLiteral("niveau 2, 3 parties, 0 passage")
            << QStringLiteral("a terminé les 3 niveaux, 1 partie, meilleurs points\u00a0: 10.")
            << QStringLiteral("niveau 1 sur 3, 1 partie, meilleurs points\u00a0: 0.");
    }

    void pupilPageShowsOtherActivities()
    {
        QFETCH(QString, name);
        QFETCH(QString, strips);
        QFETCH(QString, numberLine);
        QFETCH(QString, equalFractions);
        const QString folder = dir_->path() + QStringLiteral("/CE2");
        writeActivitiesClass(folder);
        ClassModel model;
        model.setReading(readClassFolder(folder), fixtureToday);
        PupilPage page(name);
        page.showFrom(model);
        const QString figures = page.findChild<QLabel *>(QStringLiteral("pupilFigures"))->text();
        QVERIFY2(figures.startsWith(name + QStringLiteral(" — ") + strips), qPrintable(figures));
        QVERIFY2(figures.contains(QStringLiteral("«\u00a0La droite graduée\u00a0»\u00a0: ") + numberLine),
                 qPrintable(figures));
        QVERIFY2(figures.contains(QStringLiteral("«\u00a0Fractions égales\u00a0»\u00a0: ") + equalFractions),
                 qPrintable(figures));
        // Their lines are games, not lines to mark unreadable.
        auto *lines = page.findChild<QListWidget *>(QStringLiteral("pupilLines"));
        for (int i = 0; i < lines->count(); ++i)
            QVERIFY(lines->item(i)->toolTip().isEmpty());
    }

    void gameFinishedElsewhereShowsUp()
    {
        window_->openPupil(QStringLiteral("Dylan"));
        auto *lines = window_->findChild<PupilPage *>()->findChild<QListWidget *>(QStringLiteral("pupilLines"));
        QCOMPARE(lines->count(), 3);
        writeBytes(folder_ + QStringLiteral("Dylan"), pupilFile(2, fractionner("14/12/2026", 1, 10)));
        QTRY_COMPARE(
            window_->model().index(window_->model().row(QStringLiteral("Dylan")), ClassModel::Games).data().toString(),
            "1");
        QCOMPARE(
            window_->model().index(window_->model().row(QStringLiteral("Dylan")), ClassModel::Level).data().toString(),
            "2");
        QCOMPARE(lines->count(), 4);
        // A new pupil registered on another machine.
        writeBytes(folder_ + QStringLiteral("Emma"), pupilFile(1, {}));
        QTRY_COMPARE(table_->model()->rowCount(), 6);
    }

    void exportsStayOutOfTheClassFolder()
    {
        const QByteArray alice = fileBytes(folder_ + QStringLiteral("Alice"));
        QVERIFY(window_->exportCsv(folder_ + QStringLiteral("Alice")));
        QVERIFY(window_->exportPdf(folder_ + QStringLiteral("rapport.pdf"), fixtureToday, fixtureToday));
        QCOMPARE(fileBytes(folder_ + QStringLiteral("Alice")), alice);
        QVERIFY(!QFile::exists(folder_ + QStringLiteral("rapport.pdf")));

        QCOMPARE(window_->exportCsv(dir_->path() + QStringLiteral("/classe.csv")), std::nullopt);
        QVERIFY(fileBytes(dir_->path() + QStringLiteral("/classe.csv")).contains("Bruno;progresse;1;;;5;2026-12-04;"));
        QCOMPARE(window_->exportPdf(dir_->path() + QStringLiteral("/classe.pdf"), fixtureToday, fixtureToday),
                 std::nullopt);
        QCOMPARE(
            window_->exportPupilSheet(dir_->path() + QStringLiteral("/fiche.pdf"), "Bruno", fixtureToday, fixtureToday),
            std::nullopt);
        QVERIFY(fileBytes(dir_->path() + QStringLiteral("/fiche.pdf")).startsWith("%PDF-"));
        QVERIFY(fileBytes(dir_->path() + QStringLiteral("/classe.pdf")).startsWith("%PDF-"));
    }

private:
    static QByteArray fileBytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QStringList names() const
    {
        QStringList shown;
        for (int row = 0; row < table_->model()->rowCount(); ++row)
            shown << table_->model()->index(row, ClassModel::Name).data().toString();
        return shown;
    }

    std::unique_ptr<QTemporaryDir> dir_;
    QString folder_;
    std::unique_ptr<ClassWindow> window_;
    QTableView *table_ = nullptr;
};

QTEST_MAIN(ClassWindowTest)
#include "classwindow_test.moc"

// The teacher's window driven as a teacher does: the class shows with its counts, typing
// filters it, a click on a header sorts it, a double-click opens a pupil and Ctrl+W closes it,
// Tab goes from the search to the table, a game finished elsewhere shows up, a missing folder
// is said and picked up once it appears, and exports never land in the class folder.

#include "fixtureclass.h"

#include "classview/classmodel.h"
#include "classview/classwindow.h"
#include "classview/pupilpage.h"
#include "pupils/classactivities.h"

#include <QApplication>
#include <QChartView>
#include <QFileInfo>
#include <QListView>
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

// Runs each test against a freshly written temporary class folder and a new window, both made in
// init() and dropped in cleanup(), so a test may rename folders or rewrite pupil files without
// touching the next one. Readings arrive after openFolder() has returned, so the tests wait for
// readingShown or poll with the QTRY macros before looking at widgets, which are found by object
// name. The day is pinned to fixtureToday, from which the expected figures follow. Tests that
// change files on disk mostly leave the window to notice by itself, since that is what they check.
// Qt Test runs the private slots; the helpers sit in the plain private section so that they are
// not taken for tests.
class ClassWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function, and before each row of a data-driven one. A
    // check that fails here keeps the test itself from running.
    void init()
    {
        // The expected texts are French, so the locale is set before any widget is built and
        // cannot depend on the machine.
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        dir_ = std::make_unique<QTemporaryDir>();
        folder_ = dir_->path() + QStringLiteral("/ORVEL/");
        writeFixtureClass(folder_);
        window_ = std::make_unique<ClassWindow>();
        // The clock goes in before openFolder(), so that the first reading is already counted from
        // the fixture's day and not from the real one.
        window_->setClock([] { return fixtureToday; });
        // The spy exists before the folder is opened; made later, it could miss the signal and the
        // wait below would time out.
        QSignalSpy shown(window_.get(), &ClassWindow::readingShown);
        window_->openFolder(folder_);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        QTRY_VERIFY(!shown.isEmpty());
        // Found again for each test, since the table belongs to the window that was just built.
        table_ = window_->findChild<QTableView *>(QStringLiteral("classTable"));
        QVERIFY(table_);
    }

    void cleanup()
    {
        // The window goes before the directory, so it is not left watching a folder that is being
        // deleted under it. table_ points to nothing valid from here until the next init().
        window_.reset();
        dir_.reset();
    }

    void classShown()
    {
        QCOMPARE(table_->model()->rowCount(), 5);
        // The three are the "archives" directory, notes.txt and photo.png. The two files starting
        // with ".~" are in the folder as well and must not be counted.
        QCOMPARE(window_->findChild<QListWidget *>(QStringLiteral("unrecognisedFiles"))->count(), 3);
        QVERIFY(window_->findChild<QWidget *>(QStringLiteral("unrecognisedBox"))->isVisible());
        // The order on opening is by name, with "=" ahead of the letters.
        QCOMPARE(names(),
                 QStringList({QStringLiteral("=Zo\u00e9"), "Alice", "Bruno", QStringLiteral("Chlo\u00e9"), "Dylan"}));
        // The four counts add up to the five rows. Dylan has no game, =Zoé a single one, Chloé's
        // file is at level 11, past the ten levels of the strips game, and Alice and Bruno are
        // progressing.
        QCOMPARE(window_->findChild<QLabel *>(QStringLiteral("statusCounts"))->text(),
                 QStringLiteral("5 élèves\u00a0: 1 avec trop peu de parties · 1 n'a pas encore joué · 1 a terminé · "
                                "2 progressent"));
        // folder_ ends with a slash, and the title must still find the folder's own name.
        QCOMPARE(window_->windowTitle(), QStringLiteral("Classe «\u00a0ORVEL\u00a0»"));
    }

    void defaultSizeFitsSmallScreens()
    {
        QVERIFY(window_->width() <= 1024 && window_->height() <= 700);
        // Every column in view, none cut by the window's edge.
        const QHeaderView *header = table_->horizontalHeader();
        // length() is the sum of the column widths, and the viewport leaves out the frame and any
        // scroll bar, so this compares what is needed with what can really be seen.
        QVERIFY2(header->length() <= table_->viewport()->width(),
                 qPrintable(QStringLiteral("%1 > %2").arg(header->length()).arg(table_->viewport()->width())));
    }

    void noUnrecognisedBoxWithoutUnrecognisedFiles()
    {
        const QString clean = dir_->path() + QStringLiteral("/CM2/");
        QVERIFY(QDir().mkpath(clean));
        writeBytes(clean + QStringLiteral("Lina"), pupilFile(1, {}));
        // A new spy is needed, because the reading awaited in init() belonged to the first class.
        // Without this wait the box of that class could still be showing.
        QSignalSpy shown(window_.get(), &ClassWindow::readingShown);
        window_->openFolder(clean);
        QTRY_VERIFY(!shown.isEmpty());
        QVERIFY(!window_->findChild<QWidget *>(QStringLiteral("unrecognisedBox"))->isVisible());
    }

    void tabGoesFromSearchThroughFiltersToTable()
    {
        auto *filter = window_->findChild<QLineEdit *>(QStringLiteral("nameFilter"));
        filter->setFocus();
        QTRY_VERIFY(filter->hasFocus());
        // Each Tab is sent to whichever widget has the focus at that moment, so the loop follows
        // the real chain and stops at the first wrong step.
        for (const char *next : {"statusFilter", "levelFilter", "classTable"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QTRY_COMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(next));
        }
        // The table is left by Tab, not walked cell by cell.
        QTest::keyClick(table_, Qt::Key_Tab);
        QTRY_VERIFY(!table_->hasFocus());
        // Ctrl+F goes back to the search from anywhere.
        window_->openPupil(QStringLiteral("Alice"));
        QTest::keyClick(window_.get(), Qt::Key_F, Qt::ControlModifier);
        QTRY_VERIFY(filter->hasFocus());
    }

    // A folder moved, renamed or unmounted sends no event: it is noticed within a few seconds.
    void movedFolderNoticed()
    {
        auto *missing = window_->findChild<QWidget *>(QStringLiteral("missingFolder"));
        QVERIFY(!missing->isVisible());
        QVERIFY(QDir().rename(folder_, dir_->path() + QStringLiteral("/ailleurs")));
        // Nothing asks the window to look again here: the wait passes only if it finds out by
        // itself within three seconds.
        QTRY_VERIFY_WITH_TIMEOUT(missing->isVisible(), 3000);
        // The message holds the temporary path, which differs from run to run, so its start and
        // its end are compared and the middle is left out.
        QVERIFY(missing->findChild<QLabel *>()->text().startsWith(
            QStringLiteral("Dossier de la classe introuvable\u00a0: ")));
        QVERIFY(missing->findChild<QLabel *>()->text().endsWith(QStringLiteral(" — nouvelle tentative dans 3 s")));
        QCOMPARE(table_->model()->rowCount(), 0);
        // Put back: the class shows again.
        QVERIFY(QDir().rename(dir_->path() + QStringLiteral("/ailleurs"), folder_));
        // Three retry periods leave time for the window to try again, read the folder and fill the
        // table.
        QTRY_COMPARE_WITH_TIMEOUT(table_->model()->rowCount(), 5, 3 * ClassWindow::missingFolderMilliseconds);
    }

    // An empty folder in the place of the class's (a share unmounted leaves its mount point).
    void folderReplacedByAnEmptyOneNoticed()
    {
        auto *missing = window_->findChild<QWidget *>(QStringLiteral("missingFolder"));
        QVERIFY(QDir().rename(folder_, dir_->path() + QStringLiteral("/ailleurs")));
        // The path exists again before the event loop runs, so testing that the folder exists
        // would not be enough. A class that had pupils and suddenly has no file must be treated as
        // missing.
        QVERIFY(QDir().mkpath(folder_));
        QTRY_VERIFY_WITH_TIMEOUT(missing->isVisible(), 3000);
        QCOMPARE(table_->model()->rowCount(), 0);
    }

    void missingFolderSaidThenPickedUp()
    {
        // Neither "partage" nor "CM1" exists yet, as when a share is not mounted, so there is not
        // even a parent folder to look at.
        const QString later = dir_->path() + QStringLiteral("/partage/CM1/");
        QSignalSpy shown(window_.get(), &ClassWindow::readingShown);
        window_->openFolder(later);
        // A reading is announced for a missing folder too; waiting for it is what makes the checks
        // below meaningful.
        QTRY_VERIFY(!shown.isEmpty());
        auto *missing = window_->findChild<QWidget *>(QStringLiteral("missingFolder"));
        QVERIFY(missing->isVisible());
        QVERIFY(missing->findChild<QPushButton *>());
        QCOMPARE(table_->model()->rowCount(), 0);
        // The share is mounted: the class shows without a key pressed.
        QVERIFY(QDir().mkpath(later));
        // The folder may be read while it is still empty, before Lina's file is there, so the row
        // is waited for and not expected from the first retry.
        writeBytes(later + QStringLiteral("Lina"), pupilFile(1, {}));
        QTRY_COMPARE_WITH_TIMEOUT(table_->model()->rowCount(), 1, 3 * ClassWindow::missingFolderMilliseconds);
        QVERIFY(!missing->isVisible());
    }

    void typingFilters()
    {
        auto *filter = window_->findChild<QLineEdit *>(QStringLiteral("nameFilter"));
        QTest::mouseClick(filter, Qt::LeftButton);
        // Capitals are typed on purpose: "BR" must find "Bruno" whatever the case. The names are
        // compared without waiting, so the filter has to apply as the keys arrive.
        QTest::keyClicks(filter, QStringLiteral("BR"));
        QCOMPARE(names(), QStringList({"Bruno"}));
        QTest::keyClick(filter, Qt::Key_Backspace);
        QTest::keyClick(filter, Qt::Key_Backspace);
        QCOMPARE(table_->model()->rowCount(), 5);
    }

    void headerClickSorts()
    {
        QHeaderView *header = table_->horizontalHeader();
        // The point is taken inside the section, away from its border, where a press would resize
        // the column and not sort it. The position is relative to the viewport, which is also
        // where the clicks are sent.
        const QPoint best(header->sectionViewportPosition(ClassModel::BestPoints) + 5, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, best);
        QCOMPARE(names().first(), "Dylan"); // no game: nothing to show, lowest
        // The same header clicked again turns the order round, highest first.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, best);
        QCOMPARE(names().first(), QStringLiteral("Chlo\u00e9")); // 100 points
    }

    void doubleClickOpensPupil()
    {
        auto *tabs = window_->findChild<QTabWidget *>(QStringLiteral("tabs"));
        // Row 2 is Bruno in the opening order: =Zoé, Alice, Bruno. The click lands on the level
        // column, to show that any cell of the row will do, not just the name.
        const QRect bruno = table_->visualRect(table_->model()->index(2, ClassModel::Level));
        // A double-click comes after the press and release of its first click.
        QTest::mouseClick(table_->viewport(), Qt::LeftButton, {}, bruno.center());
        QTest::mouseDClick(table_->viewport(), Qt::LeftButton, {}, bruno.center());
        // Two tabs are there from the start, and the pupil's page makes the third.
        QTRY_COMPARE(tabs->count(), 3);
        auto *page = qobject_cast<PupilPage *>(tabs->currentWidget());
        QVERIFY(page);
        QCOMPARE(page->name(), "Bruno");
        const QAbstractItemModel *lines = page->findChild<QListView *>(QStringLiteral("pupilLines"))->model();
        // Three heading lines (title, level, title) and seven result lines, the unreadable ones
        // included. Counting from 0, the games start at 3 and the Windows-1252 line is at 5,
        // between the games of 23 and 27 November.
        QCOMPARE(lines->rowCount(), 10);
        // The Windows-1252 line is shown as it is, marked.
        QCOMPARE(lines->index(5, 0).data().toString(), QStringLiteral("bien jou\u00e9 !"));
        QVERIFY(lines->index(5, 0).data(Qt::ToolTipRole).toString().contains(QStringLiteral("ne se lit pas")));
        QVERIFY(!lines->index(6, 0).data(Qt::ToolTipRole).toString().contains(QStringLiteral("ne se lit pas")));
        QCOMPARE(page->findChild<QChartView *>(QStringLiteral("pupilChart"))->chart()->series().size(), 2);
        QCOMPARE(page->findChild<QChartView *>(QStringLiteral("levelChart"))->chart()->series().size(), 1);
        // writeFixtureClass() makes no ".~journal" folder, so the page has to say that there is
        // none.
        QVERIFY(page->findChild<QLabel *>(QStringLiteral("pupilFigures"))->text().contains("Pas de journal"));
        // Ctrl+W closes the pupil's tab, and never the class's; the class list has the focus, on
        // the pupil's row.
        QTest::keyClick(window_.get(), Qt::Key_W, Qt::ControlModifier);
        QTRY_COMPARE(tabs->count(), 2);
        QCOMPARE(tabs->currentIndex(), 0);
        QTRY_VERIFY(table_->hasFocus());
        // The current cell may be in another column, so the name is read from the same row.
        QCOMPARE(table_->currentIndex().siblingAtColumn(ClassModel::Name).data().toString(), "Bruno");
        QTest::keyClick(window_.get(), Qt::Key_W, Qt::ControlModifier);
        QCOMPARE(tabs->count(), 2);
    }

    // Qt Test pairs this with the test of the same name without "_data". The column names and
    // types must match the QFETCH lines there.
    void pupilPageShowsOtherActivities_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("strips");
        QTest::addColumn<QString>("numberLine");
        QTest::addColumn<QString>("equalFractions");
        // The number line's level is worked out from its games: Inès passed level 1 with 12 points
        // and level 2 with 15, hence level 3. Her 4 points at equal fractions do not pass level 1.
        // Her strips level is the one written in her file.
        QTest::newRow("both played")
            << QStringLiteral("In\u00e8s") << QStringLiteral("niveau 3 sur 10, 2 parties, meilleurs points\u00a0: 12.")
            << QStringLiteral("niveau 3 sur 4, 2 parties, meilleurs points\u00a0: 15.")
            << QStringLiteral("niveau 1 sur 4, 1 partie, meilleurs points\u00a0: 4.");
        // Three games at level 2 with 4, 7 and 8 points: none passes, so the level stays 2. The
        // game of 8 points is the hand-edited line, with odd spacing and a Windows-1252 "é", and
        // must be counted all the same.
        QTest::newRow("number line only") << "Jules" << QStringLiteral("niveau 1 sur 10, pas encore jouée.")
                                          << QStringLiteral("niveau 2 sur 4, 3 parties, meilleurs points\u00a0: 8.")
                                          << QStringLiteral("niveau 1 sur 4, pas encore jouée.");
        // Ten points at level 3 are enough to reach level 4, the last. The equal fractions game of
        // 0 points is in the journal and not in the pupil's file, and it still counts as one game
        // played.
        QTest::newRow("passed, journal only")
            << "Kenza" << QStringLiteral("niveau 2 sur 10, 3 parties, meilleurs points\u00a0: 3.")
            << QStringLiteral("niveau 4 sur 4, 1 partie, meilleurs points\u00a0: 10.")
            << QStringLiteral("niveau 1 sur 4, 1 partie, meilleurs points\u00a0: 0.");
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
        // Model and page are used here without the window, so the folder is read directly and
        // there is nothing to wait for. The model is declared before the page and so outlives it.
        model.setReading(readClassFolder(folder), fixtureToday);
        PupilPage page(name);
        page.showFrom(model);
        const QString figures = page.findChild<QLabel *>(QStringLiteral("pupilFigures"))->text();
        // The activity's title is part of the text looked for, so figures shown under the wrong
        // activity fail the test.
        QVERIFY2(figures.contains(QStringLiteral("«\u00a0Les bandes unité\u00a0»\u00a0: ") + strips), qPrintable(figures));
        QVERIFY2(figures.contains(QStringLiteral("«\u00a0La droite graduée\u00a0»\u00a0: ") + numberLine),
                 qPrintable(figures));
        QVERIFY2(figures.contains(QStringLiteral("«\u00a0Fractions égales\u00a0»\u00a0: ") + equalFractions),
                 qPrintable(figures));
        // Their lines are games, not lines to mark unreadable.
        const QAbstractItemModel *lines = page.findChild<QListView *>(QStringLiteral("pupilLines"))->model();
        for (int i = 0; i < lines->rowCount(); ++i)
            QVERIFY(!lines->index(i, 0).data(Qt::ToolTipRole).toString().contains(QStringLiteral("ne se lit pas")));
    }

    // Games left early and the time of each game, which the journal alone knows, on the pupil's
    // page, in the table and in the status's reason: a pupil who leaves her games is seen playing.
    void journalShownOnThePupilPage()
    {
        // Played on the window's today, from which it counts the week.
        const QByteArray today = fixtureToday.toString(Qt::ISODate).toLatin1();
        // The journal folder is created and read first, so that the file written next arrives in a
        // folder the window has already seen.
        QVERIFY(QDir().mkpath(folder_ + QStringLiteral(".~journal")));
        QSignalSpy shown(window_.get(), &ClassWindow::readingShown);
        window_->reread();
        QTRY_VERIFY(!shown.isEmpty());
        // The fields are the start, level, activity, points, seconds and how the game ended.
        // Activity 1 is the strips game and 3 the number line.
        writeBytes(folder_ + QStringLiteral(".~journal/Dylan"),
                   today + "T09:00:00;1;1;0;31;quittee\n" + today + "T09:05:00;1;3;0;92;quittee\n" + today
                       + "T10:10:00;1;1;0;90;quittee\n");
        QTRY_COMPARE(model(QStringLiteral("Dylan"), ClassModel::Games), "3");
        QCOMPARE(model(QStringLiteral("Dylan"), ClassModel::LeftEarly), "3");
        // 31 + 92 + 90 = 213 seconds, or 3 min 33 s: minutes are cut down, not rounded to 4.
        QCOMPARE(model(QStringLiteral("Dylan"), ClassModel::TimeThisWeek), QStringLiteral("3\u00a0min"));
        const QString reason = window_->model()
                                   .index(window_->model().row(QStringLiteral("Dylan")), ClassModel::Status)
                                   .data(Qt::ToolTipRole)
                                   .toString();
        QVERIFY2(reason.contains(QStringLiteral("3 quittées avant la fin, 3\u00a0min de jeu")), qPrintable(reason));
        window_->openPupil(QStringLiteral("Dylan"));
        auto *page = window_->findChild<PupilPage *>();
        const QAbstractItemModel *games = page->findChild<QTableView *>(QStringLiteral("pupilGames"))->model();
        QCOMPARE(games->rowCount(), 3);
        // Newest first: date and time, activity, level, points, duration, end.
        QStringList newest;
        for (int column = 0; column < games->columnCount(); ++column)
            newest << games->index(0, column).data().toString();
        // The digits and the colon of "10:10" are not format letters, so toString() copies them as
        // they are after the date. The 90 seconds are shown as 1 min.
        QCOMPARE(newest,
                 QStringList({fixtureToday.toString(QStringLiteral("dd/MM/yyyy 10:10")), "Bandes", "1", "0",
                              QStringLiteral("1\u00a0min"), "quittée"}));
        QCOMPARE(games->index(1, 1).data().toString(), "Droite");
        // Under a minute, the duration is given in seconds. The last row is the 09:00 game, the
        // oldest.
        QCOMPARE(games->index(2, 4).data().toString(), QStringLiteral("31\u00a0s"));
    }

    // The teacher sets a level through the pupil file, as the game saves it: the file's level
    // line for the strips game, a line saying who and when for each; the view reads it back.
    void levelSetByTheTeacher()
    {
        // No value returned means success. Activities are numbered from 0 here, so 1 is the number
        // line, unlike in the journal, where it is 3.
        QCOMPARE(window_->setLevel(QStringLiteral("Alice"), 1, 3), std::nullopt);
        QCOMPARE(window_->setLevel(QStringLiteral("Alice"), 0, 1), std::nullopt);
        QTRY_COMPARE(model(QStringLiteral("Alice"), ClassModel::activityColumn(1)), "3");
        QTRY_COMPARE(model(QStringLiteral("Alice"), ClassModel::Level), "1");
        const QList<QByteArray> lines = fileBytes(folder_ + QStringLiteral("Alice")).split('\n');
        // The file has CRLF ends and is split at the line feed, so the carriage return stays on
        // each line. The level is the second line; it was 3 in the fixture and follows the strips
        // game alone.
        QCOMPARE(lines[1], "1\r");
        // The file ends with a line feed, so the last piece of the split is empty. The two notes
        // are the pieces before it, in the order of the calls: number line first, then strips.
        QVERIFY(lines[lines.size() - 3].startsWith("Niveau fix\xC3\xA9 par l'enseignant : droite 3 \xE2\x80\x94 le "));
        QVERIFY(lines[lines.size() - 2].startsWith("Niveau fix\xC3\xA9 par l'enseignant : bandes 1 \xE2\x80\x94 le "));
        // No line of the teacher's is unreadable; every game is still there.
        QCOMPARE(model(QStringLiteral("Alice"), ClassModel::Games), "4");
        QCOMPARE(window_->model().pupil(window_->model().row(QStringLiteral("Alice"))).history->unreadableLines.size(),
                 std::size_t(0));
        // A pupil who is not in the class gives a value back, that is, a failure.
        QVERIFY(window_->setLevel(QStringLiteral("Personne"), 0, 2));
    }

    // The class's activities, opened and closed in a file of the class folder that no list shows.
    void activitiesClosedForTheClass()
    {
        pupils::ClassActivities activities;
        activities.open[1] = false;
        QCOMPARE(window_->setClassActivities(activities), std::nullopt);
        // The pupils functions take a std::string path, so the name is converted to the encoding
        // the file system uses.
        const std::string folder = QFile::encodeName(folder_).toStdString();
        QCOMPARE(pupils::readClassActivities(folder), activities);
        // The ".~" prefix is the one the game's work files have, and it keeps this file out of the
        // pupils and out of the unrecognised files, still three below.
        QVERIFY(QFileInfo(QString::fromStdString(pupils::classActivitiesPath(folder))).fileName().startsWith(".~"));
        window_->reread();
        QTRY_COMPARE(table_->model()->rowCount(), 5);
        QCOMPARE(window_->findChild<QListWidget *>(QStringLiteral("unrecognisedFiles"))->count(), 3);
    }

    void gameFinishedElsewhereShowsUp()
    {
        window_->openPupil(QStringLiteral("Dylan"));
        // The model is fetched once and kept, so the count after the change also shows that the
        // open page is updated in place and not rebuilt with another model.
        const QAbstractItemModel *lines
            = window_->findChild<PupilPage *>()->findChild<QListView *>(QStringLiteral("pupilLines"))->model();
        QCOMPARE(lines->rowCount(), 3);
        // The whole file is replaced, as after a game won on another machine: level 2 and one
        // game. No reread() is called.
        writeBytes(folder_ + QStringLiteral("Dylan"), pupilFile(2, fractionner("14/12/2026", 1, 10)));
        QTRY_COMPARE(
            window_->model().index(window_->model().row(QStringLiteral("Dylan")), ClassModel::Games).data().toString(),
            "1");
        QCOMPARE(
            window_->model().index(window_->model().row(QStringLiteral("Dylan")), ClassModel::Level).data().toString(),
            "2");
        // Not waited for: the page must already be up to date when the table is. The fourth line
        // is the new game, after the three heading lines.
        QCOMPARE(lines->rowCount(), 4);
        // A new pupil registered on another machine.
        writeBytes(folder_ + QStringLiteral("Emma"), pupilFile(1, {}));
        QTRY_COMPARE(table_->model()->rowCount(), 6);
    }

    void exportsStayOutOfTheClassFolder()
    {
        const QByteArray alice = fileBytes(folder_ + QStringLiteral("Alice"));
        // One target is an existing pupil file and the next a name not yet taken. Both are
        // refused, so the rule is about the folder and not about overwriting.
        QVERIFY(window_->exportCsv(folder_ + QStringLiteral("Alice")));
        QVERIFY(window_->exportPdf(folder_ + QStringLiteral("rapport.pdf"), fixtureToday, fixtureToday));
        QCOMPARE(fileBytes(folder_ + QStringLiteral("Alice")), alice);
        QVERIFY(!QFile::exists(folder_ + QStringLiteral("rapport.pdf")));

        QCOMPARE(window_->exportCsv(dir_->path() + QStringLiteral("/classe.csv")), std::nullopt);
        // Bruno has five games that can be read, the last on 4 December. The Windows-1252 line and
        // the one cut off at "Fraction" are left out of the count.
        QVERIFY(fileBytes(dir_->path() + QStringLiteral("/classe.csv")).contains("Bruno;progresse;1;;;;5;2026-12-04;"));
        QCOMPARE(window_->exportPdf(dir_->path() + QStringLiteral("/classe.pdf"), fixtureToday, fixtureToday),
                 std::nullopt);
        QCOMPARE(
            window_->exportPupilSheet(dir_->path() + QStringLiteral("/fiche.pdf"), "Bruno", fixtureToday, fixtureToday),
            std::nullopt);
        QVERIFY(fileBytes(dir_->path() + QStringLiteral("/fiche.pdf")).startsWith("%PDF-"));
        QVERIFY(fileBytes(dir_->path() + QStringLiteral("/classe.pdf")).startsWith("%PDF-"));
    }

private:
    // A file that cannot be opened gives an empty array, so a check on how an export starts or
    // what it contains fails if it was never written.
    static QByteArray fileBytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Looks the pupil up by name, so the answer does not depend on how the table is sorted. It
    // reads the cell afresh at each call, which lets the QTRY macros poll it.
    QString model(const QString &name, int column) const
    {
        return window_->model().index(window_->model().row(name), column).data().toString();
    }

    // Reads the table's own model, so the names come in the order and with the filter the teacher
    // sees.
    QStringList names() const
    {
        QStringList shown;
        for (int row = 0; row < table_->model()->rowCount(); ++row)
            shown << table_->model()->index(row, ClassModel::Name).data().toString();
        return shown;
    }

    std::unique_ptr<QTemporaryDir> dir_;
    // Ends with a slash, so file names are appended to it directly.
    QString folder_;
    std::unique_ptr<ClassWindow> window_;
    // Owned by the window and valid from init() to cleanup().
    QTableView *table_ = nullptr;
};

// Creates the QApplication that widgets need, then runs the tests. The moc include after it is
// required because a class with Q_OBJECT is defined in a source file.
QTEST_MAIN(ClassWindowTest)
#include "classwindow_test.moc"

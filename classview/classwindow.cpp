/*
 * Shows the pupils of a class folder in a filtered table, an overview and one tab per opened
 * pupil, and exports, prints or changes levels from there. Data goes round in a loop: reread()
 * starts a background reading on copies of the window's state, readingFinished() takes the result
 * back on the window's thread, showReading() passes the figures to the model and the tabs, and
 * watchFiles() renews the watches that lead to the next reading. Timers, file events, the return
 * to the front and the menu all end in reread(), which allows one reading at a time. Tabs and
 * dialogs keep a pupil's name, since row numbers can change between readings.
 */
#include "classwindow.h"

#include "activitiesdialog.h"
#include "classfilter.h"
#include "classmodel.h"
#include "csvexport.h"
#include "french.h"
#include "leveldialog.h"
#include "overviewpage.h"
#include "perioddialog.h"
#include "pupilpage.h"
#include "statuswords.h"

#include "pupils/pupilerror.h"
#include "pupils/teacherlevel.h"
#include "shell/folderlock.h"
#include "shell/savefilewriter.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPromise>
#include <QPushButton>
#include <QSaveFile>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>

#include <sys/stat.h>

namespace {

// Changes come in bursts (a save is a write and a rename): one reading after the last of them.
constexpr int settleMilliseconds = 300;

// Beyond this many files only the folder is watched: the system's watches are few.
constexpr int mostWatchedFiles = 2000;

// The tabs before the pupils' own: the class and the overview.
constexpr int fixedTabs = 2;

// The view's own settings: the folder chosen by the teacher.
QSettings viewSettings()
{
    // QSettings cannot be copied; returning the temporary directly builds it in the caller. Both
    // functions here share the organisation's name and differ by the application's, so the folder
    // chosen in this window is kept apart from the school's settings.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("fractions"),
                     QStringLiteral("fractions-classe"));
}
const QString folderKey = QStringLiteral("dossier");

// The game's settings, which the school shares: its name and the class's.
QSettings schoolSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("fractions"),
                     QStringLiteral("fractions"));
}

// The device and inode of the folder: another folder at the same path (moved, renamed, a share
// unmounted) has another identity. Nothing when there is no folder there.
std::optional<std::pair<quint64, quint64>> identityOf(const QString &folder)
{
    // stat() follows symbolic links, so a link pointed at another folder also counts as a change
    // of identity.
    struct stat status;
    if (::stat(QFile::encodeName(folder).constData(), &status) != 0 || !S_ISDIR(status.st_mode))
        return std::nullopt;
    // Device and inode go together: an inode number is unique within one file system alone, so a
    // mounted share and its mount point could carry the same one.
    return std::pair{quint64(status.st_dev), quint64(status.st_ino)};
}

// The columns a teacher asks for now and then, shown through the header's menu.
const QList<int> columnsHiddenAtFirst{ClassModel::LastPoints, ClassModel::Promotions};

} // namespace

// Builds the widgets and the connections but reads nothing: folder_ is empty until openFolder(),
// and reread() and checkFolder() return at once until then. The connections to watcher_ and
// checking_ are made here, before either is given a future, so that no progress or end of a task
// is missed.
ClassWindow::ClassWindow(QWidget *parent)
    : QMainWindow(parent)
    , model_(new ClassModel(this))
    , proxy_(new ClassFilter(model_, this))
    , tabs_(new QTabWidget(this))
    , table_(new QTableView(this))
    , filter_(new QLineEdit(this))
    , statusFilter_(new QComboBox(this))
    , levelFilter_(new QComboBox(this))
    , counts_(new QLabel(this))
    , missing_(new QWidget(this))
    , missingText_(new QLabel(this))
    , unrecognisedBox_(new QWidget(this))
    , unrecognised_(new QListWidget(this))
    , unrecognisedTitle_(new QLabel(this))
    , overview_(new OverviewPage(this))
    , progress_(new QProgressBar(this))
    , status_(new QLabel(this))
    , files_(new QFileSystemWatcher(this))
    , settle_(new QTimer(this))
    , lookForFolder_(new QTimer(this))
    , checkFolder_(new QTimer(this))
{
    table_->setObjectName(QStringLiteral("classTable"));
    filter_->setObjectName(QStringLiteral("nameFilter"));
    statusFilter_->setObjectName(QStringLiteral("statusFilter"));
    levelFilter_->setObjectName(QStringLiteral("levelFilter"));
    counts_->setObjectName(QStringLiteral("statusCounts"));
    missing_->setObjectName(QStringLiteral("missingFolder"));
    unrecognised_->setObjectName(QStringLiteral("unrecognisedFiles"));
    unrecognisedBox_->setObjectName(QStringLiteral("unrecognisedBox"));
    tabs_->setObjectName(QStringLiteral("tabs"));
    progress_->setObjectName(QStringLiteral("readingProgress"));

    table_->setModel(proxy_);
    table_->setSortingEnabled(true);
    table_->sortByColumn(ClassModel::Name, Qt::AscendingOrder);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setWordWrap(false);
    // Tab leaves the table for the next control instead of walking its cells.
    table_->setTabKeyNavigation(false);
    table_->verticalHeader()->hide();
    // One height for the rows, taken from the font instead of measured: a font 16 pixels high
    // gives rows of 24.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
    // Column widths from the first rows only: measuring a school's thousand rows would hold the
    // window up at every reading.
    table_->horizontalHeader()->setResizeContentsPrecision(50);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->horizontalHeader()->setMinimumSectionSize(24);
    table_->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    table_->horizontalHeader()->setTextElideMode(Qt::ElideNone);
    for (int column : columnsHiddenAtFirst)
        table_->setColumnHidden(column, true);
    table_->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(table_->horizontalHeader(), &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        QMenu menu;
        // Starts at Status: the columns numbered below it are not offered, so they cannot be
        // hidden from this menu.
        for (int column = ClassModel::Status; column < ClassModel::ColumnCount; ++column) {
            QAction *action = menu.addAction(typeset(ClassModel::title(column)));
            action->setCheckable(true);
            // Ticked before the connection below is made; the other way round, showing the present
            // state would count as a toggle and refit the columns. The menu is local, but exec()
            // blocks until it closes, so its actions live long enough.
            action->setChecked(!table_->isColumnHidden(column));
            connect(action, &QAction::toggled, this, [this, column](bool shown) {
                table_->setColumnHidden(column, !shown);
                fitColumns();
            });
        }
        menu.exec(table_->horizontalHeader()->mapToGlobal(at));
    });

    filter_->setPlaceholderText(tr("Chercher un élève (sans se soucier des accents)…"));
    filter_->setClearButtonEnabled(true);
    connect(filter_, &QLineEdit::textChanged, proxy_, &ClassFilter::setSearch);
    // Added without data: the handler below turns its invalid QVariant into nullopt, which lifts
    // the filter. The items go in before the connection, because the first one added changes the
    // current index and would call the handler.
    statusFilter_->addItem(tr("Tous les états"));
    for (PupilStatus::Kind kind : allStatuses())
        statusFilter_->addItem(statusName(kind), int(kind));
    connect(statusFilter_, &QComboBox::currentIndexChanged, this, [this](int index) {
        const QVariant kind = statusFilter_->itemData(index);
        proxy_->setStatus(kind.isValid() ? std::optional(PupilStatus::Kind(kind.toInt())) : std::nullopt);
        showCounts();
    });
    levelFilter_->setAccessibleName(tr("Niveau aux bandes unité"));
    levelFilter_->setToolTip(tr("Niveau aux bandes unité"));
    levelFilter_->addItem(tr("Tous les niveaux"));
    for (int level = 1; level <= core::stripsGame().lastLevel; ++level)
        levelFilter_->addItem(tr("Niveau %1").arg(level), level);
    // Carries a value of its own in place of a level number, and so passes through the same
    // handler as the levels.
    levelFilter_->addItem(tr("Niveaux terminés"), ClassFilter::finishedLevel);
    connect(levelFilter_, &QComboBox::currentIndexChanged, this, [this](int index) {
        const QVariant level = levelFilter_->itemData(index);
        proxy_->setLevel(level.isValid() ? std::optional(level.toInt()) : std::nullopt);
        showCounts();
    });
    // Connected after setSearch above, and it has to stay so: Qt calls slots in the order of their
    // connection, and showCounts() reads the number of rows left by the new search.
    connect(filter_, &QLineEdit::textChanged, this, &ClassWindow::showCounts);
    // The index comes from the sorted and filtered view, so it is mapped back before the model is
    // asked for the pupil. Where the platform activates a row on a double click, both signals
    // below arrive; the second finds the tab already open and just selects it.
    const auto openRow
        = [this](const QModelIndex &index) { openPupil(model_->pupil(proxy_->mapToSource(index).row()).name); };
    connect(table_, &QTableView::doubleClicked, this, openRow);
    connect(table_, &QTableView::activated, this, openRow);

    auto *classPage = new QWidget(this);
    auto *classLayout = new QVBoxLayout(classPage);
    auto *filters = new QHBoxLayout;
    filters->addWidget(filter_, 1);
    filters->addWidget(statusFilter_);
    filters->addWidget(levelFilter_);
    classLayout->addLayout(filters);
    counts_->setTextFormat(Qt::PlainText);
    counts_->setWordWrap(true);
    classLayout->addWidget(counts_);

    auto *missingLayout = new QHBoxLayout(missing_);
    missingLayout->setContentsMargins(0, 0, 0, 0);
    missingText_->setWordWrap(true);
    missingText_->setTextFormat(Qt::PlainText);
    auto *choose = new QPushButton(tr("Choisir le dossier de la classe…"), missing_);
    connect(choose, &QPushButton::clicked, this, &ClassWindow::chooseFolder);
    missingLayout->addWidget(missingText_, 1);
    missingLayout->addWidget(choose);
    missing_->hide();
    classLayout->addWidget(missing_);

    auto *splitter = new QSplitter(Qt::Vertical, classPage);
    splitter->addWidget(table_);
    // The table is already in the splitter, so it is number 0 and this box number 1 for the
    // stretch factors below: of the extra height, four parts go to the table and one to the box.
    unrecognisedBox_->setParent(splitter);
    auto *unrecognisedLayout = new QVBoxLayout(unrecognisedBox_);
    unrecognisedLayout->setContentsMargins(0, 0, 0, 0);
    unrecognisedLayout->addWidget(unrecognisedTitle_);
    unrecognisedLayout->addWidget(unrecognised_);
    splitter->addWidget(unrecognisedBox_);
    splitter->setStretchFactor(0, 4);
    splitter->setStretchFactor(1, 1);
    unrecognisedBox_->hide();
    classLayout->addWidget(splitter, 1);
    // From the search through the filters to the table.
    setTabOrder(filter_, statusFilter_);
    setTabOrder(statusFilter_, levelFilter_);
    setTabOrder(levelFilter_, table_);

    tabs_->addTab(classPage, tr("La classe"));
    tabs_->addTab(overview_, tr("Vue d'ensemble"));
    tabs_->setTabsClosable(true);
    // After setTabsClosable(), which gives close buttons to the tabs already there: the two fixed
    // ones lose theirs. The handler below checks the index as well.
    for (int fixed = 0; fixed < fixedTabs; ++fixed)
        tabs_->tabBar()->setTabButton(fixed, QTabBar::RightSide, nullptr);
    connect(tabs_, &QTabWidget::tabCloseRequested, this, [this](int index) {
        // Deleting the page also takes its tab out of the tab widget, so no removeTab() is needed.
        if (index >= fixedTabs)
            delete tabs_->widget(index);
    });
    setCentralWidget(tabs_);
    auto *closeTab = new QShortcut(QKeySequence::Close, this);
    connect(closeTab, &QShortcut::activated, this, &ClassWindow::closeCurrentPupil);
    auto *find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, [this] {
        tabs_->setCurrentIndex(0);
        filter_->setFocus(Qt::ShortcutFocusReason);
        filter_->selectAll();
    });

    progress_->setMaximumWidth(240);
    progress_->hide();
    status_->setTextFormat(Qt::PlainText);
    statusBar()->addWidget(status_, 1);
    statusBar()->addPermanentWidget(progress_);

    QMenu *file = menuBar()->addMenu(tr("&Fichier"));
    file->addAction(tr("&Ouvrir un dossier de classe…"), QKeySequence::Open, this, &ClassWindow::chooseFolder);
    file->addAction(tr("&Actualiser"), QKeySequence::Refresh, this, &ClassWindow::reread);
    file->addSeparator();
    file->addAction(tr("Exporter le tableau (&CSV)…"), this, &ClassWindow::chooseCsvExport);
    file->addAction(tr("Exporter le &rapport (PDF)…"), this, &ClassWindow::choosePdfExport);
    file->addAction(tr("&Imprimer le rapport…"), QKeySequence::Print, this, &ClassWindow::printReport);
    file->addSeparator();
    file->addAction(tr("&Quitter"), QKeySequence::Quit, this, &QWidget::close);
    QMenu *classMenu = menuBar()->addMenu(tr("&Classe"));
    classMenu->addAction(tr("&Activités de la classe…"), this, &ClassWindow::chooseClassActivities);

    connect(&watcher_, &QFutureWatcher<Read>::progressRangeChanged, progress_, &QProgressBar::setRange);
    connect(&watcher_, &QFutureWatcher<Read>::progressValueChanged, progress_, &QProgressBar::setValue);
    connect(&watcher_, &QFutureWatcher<Read>::finished, this, &ClassWindow::readingFinished);

    // start() on a running timer begins its delay again. Events at 0, 100 and 250 ms thus lead to
    // one reading, at 550 ms.
    settle_->setSingleShot(true);
    settle_->setInterval(settleMilliseconds);
    connect(settle_, &QTimer::timeout, this, &ClassWindow::reread);
    connect(files_, &QFileSystemWatcher::directoryChanged, settle_, qOverload<>(&QTimer::start));
    connect(files_, &QFileSystemWatcher::fileChanged, settle_, qOverload<>(&QTimer::start));
    lookForFolder_->setInterval(missingFolderMilliseconds);
    connect(lookForFolder_, &QTimer::timeout, this, [this] {
        // A reading under way will answer by itself; calling reread() then would queue a second
        // one for nothing.
        if (!watcher_.isRunning())
            reread();
    });
    // Back to the front: files may have changed on a network folder, which sends no events. A
    // reading under way already sees them.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive && !watcher_.isRunning())
            reread();
    });
    // Two pools of one thread each. The check of the folder's identity never waits behind a
    // reading, and a network share slow to answer stat() holds up its own thread and not the
    // window.
    readingThread_.setMaxThreadCount(1);
    checkingThread_.setMaxThreadCount(1);
    checkFolder_->setInterval(folderCheckMilliseconds);
    connect(checkFolder_, &QTimer::timeout, this, &ClassWindow::checkFolder);
    connect(&checking_, &QFutureWatcher<std::optional<std::pair<quint64, quint64>>>::finished, this,
            &ClassWindow::folderChecked);
    checkFolder_->start();
    // Within a 1024 × 768 screen, frame and panel included.
    resize(1000, 680);
}

// The tasks hold copies and never touch the window, but the pools and watchers are its members, so
// both tasks are brought to an end before these go. Nothing cancels a reading: closing the window
// waits for the one under way.
ClassWindow::~ClassWindow()
{
    watcher_.waitForFinished();
    checking_.waitForFinished();
}

// Empty when no folder has been chosen yet.
QString ClassWindow::rememberedFolder() { return viewSettings().value(folderKey).toString(); }

// Forgets what belongs to the former folder, then starts reading the new one. If a reading of the
// former folder is still running, reread() just notes the request; readingFinished() sees that the
// paths differ, drops that result and reads again. The paths are compared as text, so folder_ must
// keep the spelling given to the reading.
void ClassWindow::openFolder(const QString &folder)
{
    folder_ = folder;
    // With an empty reading, folderFound is false, which also keeps checkFolder() idle until the
    // new folder has been read.
    reading_ = {};
    folderIdentity_.reset();
    folderReplaced_ = false;
    // Each deletion moves the next tab down to the same index: with five tabs open, index 2 is
    // deleted three times.
    while (tabs_->count() > fixedTabs)
        delete tabs_->widget(fixedTabs);
    // The application's name follows, added by Qt.
    setWindowTitle(typeset(tr("Classe « %1 »").arg(className())));
    reread();
}

// Starts a reading on the worker thread and returns at once. Calls made while one is running,
// however many, come down to a single further reading, since readAgain_ is a flag and not a count.
void ClassWindow::reread()
{
    if (folder_.isEmpty())
        return;
    if (watcher_.isRunning()) {
        readAgain_ = true;
        return;
    }
    readAgain_ = false;
    // While a missing folder is tried again and again, the message saying so stays in place
    // instead of flickering. A folder just opened still gets this text, because its path is not
    // yet that of reading_.
    if (reading_.folderFound || reading_.folder != folder_)
        status_->setText(tr("Lecture du dossier %1…").arg(QDir::toNativeSeparators(folder_)));
    progress_->setValue(0);
    progress_->show();
    // The captures are evaluated here, on the window's thread: the worker gets its own folder,
    // previous reading and date, and needs no lock. The date travels with the result, so the
    // figures and the overview speak of the same day even when midnight passes during the reading.
    watcher_.setFuture(QtConcurrent::run(
        &readingThread_, [folder = folder_, previous = reading_, today = today_()](QPromise<Read> &promise) {
            Read read;
            read.today = today;
            // Taken before the files are read: if the folder is swapped during the reading, the
            // identity kept is the old one and the next check notices the difference.
            read.identity = identityOf(folder);
            read.reading = readClassFolder(folder, previous, [&promise](int done, int total) {
                // The range is set once, on the first call; the later ones just move the value.
                if (done == 1)
                    promise.setProgressRange(0, total);
                promise.setProgressValue(done);
            });
            // Worked out here as well, so that the window's thread has only the display left to
            // do.
            read.figures = classFigures(read.reading, read.today);
            promise.addResult(std::move(read));
        }));
}

bool ClassWindow::isReading() const { return watcher_.isRunning(); }

// Runs on the window's thread once the worker is done. The order matters: reading_ and
// folderIdentity_ are replaced first, because showReading() and watchFiles() work from them.
void ClassWindow::readingFinished()
{
    progress_->hide();
    // A future can end without a result, for instance when the reading threw, and result() needs
    // one. What was on show then stays.
    if (watcher_.future().resultCount() == 0)
        return;
    Read result = watcher_.result();
    // The reading of a folder left for another one while it ran is not shown.
    if (result.reading.folder != folder_) {
        reread();
        return;
    }
    reading_ = std::move(result.reading);
    folderIdentity_ = result.identity;
    showReading(std::move(result.figures), result.today);
    watchFiles();
    // readingShown is emitted once no further reading is waiting, so a listener is not told of a
    // display about to be replaced.
    if (readAgain_)
        reread();
    else
        emit readingShown();
}

// Puts the figures and the entries of reading_ on show and decides whether the folder counts as
// found. The table, the overview and the pupils' tabs are brought up to date before that decision.
void ClassWindow::showReading(ClassFigures figures, QDate today)
{
    // The selection is kept by name, because setFigures() may renumber the rows. It has to be read
    // before that call, while the index still fits the old rows.
    const QString selected = table_->currentIndex().isValid()
        ? model_->pupil(proxy_->mapToSource(table_->currentIndex()).row()).name
        : QString();
    model_->setFigures(std::move(figures));
    fitColumns();
    // A pupil no longer in the folder gives a negative row, and the selection is then not
    // restored.
    if (const int row = model_->row(selected); row >= 0)
        table_->setCurrentIndex(proxy_->mapFromSource(model_->index(row, 0)));
    overview_->showFrom(*model_, today);
    for (int i = fixedTabs; i < tabs_->count(); ++i) {
        if (auto *page = qobject_cast<PupilPage *>(tabs_->widget(i)))
            page->showFrom(*model_);
    }
    unrecognised_->clear();
    int unreadable = 0;
    int unrecognised = 0;
    for (const PupilEntry &entry : std::as_const(reading_.entries)) {
        if (entry.problem == QStringLiteral("dossier")) {
            unrecognised_->addItem(tr("%1 — dossier, pas un fichier d'élève").arg(entry.name));
        } else if (!entry.isPupil()) {
            unrecognised_->addItem(tr("%1 — fichier non reconnu : %2").arg(entry.name, entry.problem));
            ++unrecognised;
        }
        unreadable += int(entry.history->unreadableLines.size());
    }
    // Copies set aside after an interrupted save hold games the pupil's file lacks.
    for (const QString &copy : std::as_const(reading_.setAside))
        unrecognised_->addItem(tr("%1 — copie mise de côté après un enregistrement interrompu, à examiner")
                                   .arg(QFileInfo(copy).fileName()));
    // Counts the lines of the list, so it can exceed the number in the status bar, which leaves
    // out subfolders and copies set aside. One subfolder, two unrecognised files and one copy give
    // 4 here and 2 below.
    unrecognisedTitle_->setText(typeset(tr("Fichiers à examiner : %1").arg(unrecognised_->count())));
    unrecognisedBox_->setVisible(unrecognised_->count() > 0);
    showCounts();
    const QString where = QDir::toNativeSeparators(folder_);
    // A folder replaced by an empty one where it was (a share unmounted leaves its empty mount
    // point) is as lost as a folder gone.
    const bool found = reading_.folderFound && !(folderReplaced_ && reading_.entries.isEmpty());
    missing_->setVisible(!found);
    if (!found) {
        // The timer repeats, and start() begins its delay again, so the wait announced in the
        // message counts from this display.
        lookForFolder_->start();
        showMissing(typeset(tr("Dossier de la classe introuvable : %1 — nouvelle tentative dans %2 s")
                                .arg(where)
                                .arg(missingFolderMilliseconds / 1000)));
        return;
    }
    // Reached with the flag set only when the folder now at this path has entries. It is then
    // accepted as the class's folder, and if it empties later it shows as an empty class, not as a
    // lost one.
    folderReplaced_ = false;
    lookForFolder_->stop();
    QString text = tr("%1 : %2, %3, %4.")
                       .arg(where, counted(model_->rowCount(), tr("élève"), tr("élèves")),
                            counted(unrecognised, tr("fichier non reconnu"), tr("fichiers non reconnus")),
                            counted(unreadable, tr("ligne illisible"), tr("lignes illisibles")));
    if (const int twins = model_->lookAlikeRows(); twins > 0)
        text += QLatin1Char(' ')
            + tr("%1 qui s'écrivent pareil : doublons possibles (voir leur info-bulle).")
                  .arg(counted(twins, tr("nom"), tr("noms")));
    status_->setText(typeset(text));
}

// Sets the widths anew from the contents, then takes back what does not fit. It never starts from
// the present widths, so a name cut short in a narrow window gets its room back when the window
// grows.
void ClassWindow::fitColumns()
{
    // The unreadable lines' column only when there are some: the status bar counts them anyway.
    bool unreadable = false;
    for (int row = 0; row < model_->rowCount() && !unreadable; ++row)
        unreadable = !model_->pupil(row).history->unreadableLines.empty();
    table_->setColumnHidden(ClassModel::Unreadable, !unreadable);
    // Every column as wide as the longest line of its title or its widest cell, with a margin; the
    // header's own measure would keep room for a sort arrow in every column.
    QHeaderView *header = table_->horizontalHeader();
    const QFontMetrics titles(header->font());
    const int margin = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 6;
    // Public in the base class: the width the column's cells ask for, its title left aside.
    const QAbstractItemView *cells = table_;
    int total = 0;
    for (int column = 0; column < ClassModel::ColumnCount; ++column) {
        if (table_->isColumnHidden(column))
            continue;
        int title = 0;
        for (const QString &line : model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().split('\n'))
            title = std::max(title, titles.horizontalAdvance(line));
        // With a title 80 pixels wide, a margin of 14 and cells asking for 120, the column gets
        // 120; with cells asking for 60, it gets 94.
        const int width = std::max(title + margin, cells->sizeHintForColumn(column));
        header->resizeSection(column, width);
        total += width;
    }
    // Too wide for the window: the names and the statuses give up width, down to what shows a
    // name and a status's first words; their cells are whole in their tooltips and the pupil's page.
    int excess = total - table_->viewport()->width();
    // The names give first, the statuses what is still lacking. With characters 7 pixels wide the
    // floors are 84 and 154: for an excess of 100, a name column of 150 gives 66 and a status
    // column of 300 gives the other 34. If both reach their floors, the rest of the excess remains
    // and the table scrolls sideways.
    for (const auto &[column, least] :
         {std::pair{int(ClassModel::Name), 12}, std::pair{int(ClassModel::Status), 22}}) {
        if (excess <= 0)
            break;
        const int floor = table_->fontMetrics().averageCharWidth() * least;
        const int width = header->sectionSize(column);
        // The max keeps a column already below its floor from giving a negative width, which would
        // widen it.
        const int given = std::min(excess, std::max(0, width - floor));
        header->resizeSection(column, width - given);
        excess -= given;
    }
}

void ClassWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // Before the first pupils are in, there is nothing to measure.
    if (model_->rowCount() > 0)
        fitColumns();
}

// Counts the statuses over the whole class, whatever the filters say; the number of rows the
// filters leave is added at the end, and only when one applies.
void ClassWindow::showCounts()
{
    QList<qsizetype> perStatus(allStatuses().size(), 0);
    // The position in allStatuses() serves as the index of the count, so a status the model can
    // return must be in that list: indexOf() gives -1 for an unknown one.
    for (int row = 0; row < model_->rowCount(); ++row)
        ++perStatus[allStatuses().indexOf(model_->status(row).kind)];
    QStringList parts;
    for (qsizetype i = 0; i < perStatus.size(); ++i) {
        if (perStatus[i] > 0)
            parts << statusCount(allStatuses()[i], perStatus[i]);
    }
    QString text = counted(model_->rowCount(), tr("élève"), tr("élèves"));
    if (!parts.isEmpty())
        text += QStringLiteral(" : ") + parts.join(QStringLiteral(" · "));
    if (const QString filter = proxy_->description(); !filter.isEmpty())
        text += QStringLiteral(". ")
            + tr("Affichés : %1 (%2).").arg(counted(proxy_->rowCount(), tr("élève"), tr("élèves")), filter);
    counts_->setText(typeset(text));
}

// Takes the old watches down and sets new ones after every reading. Saving by rename puts a new
// file under the same name, and the watch on the old one is lost with it.
void ClassWindow::watchFiles()
{
    const QStringList watched = files_->files() + files_->directories();
    if (!watched.isEmpty())
        files_->removePaths(watched);
    // Nothing to watch: lookForFolder_ tries the path again until it can be read.
    if (!reading_.folderFound)
        return;
    files_->addPath(folder_);
    // A game of no points changes the journal alone.
    const QString journals = QString::fromStdString(pupils::journalFolder(folder_.toStdString()));
    // The journals' folder may not exist yet. Once it does, the next reading adds it.
    if (QFileInfo(journals).isDir())
        files_->addPath(journals);
    // 2000 entries are still watched one by one; from 2001, the watches on the folders alone
    // remain.
    if (reading_.entries.size() > mostWatchedFiles)
        return;
    QStringList paths;
    for (const PupilEntry &entry : std::as_const(reading_.entries))
        paths << entry.path;
    if (!paths.isEmpty())
        files_->addPaths(paths);
}

// A pupil has at most one tab, found by name; asking for an open one brings it to the front. A new
// page belongs to the tab widget once added, and is deleted when its tab is closed.
void ClassWindow::openPupil(const QString &name)
{
    for (int i = fixedTabs; i < tabs_->count(); ++i) {
        if (auto *page = qobject_cast<PupilPage *>(tabs_->widget(i)); page && page->name() == name) {
            tabs_->setCurrentIndex(i);
            return;
        }
    }
    // Shown at its size in the tab before its chart is laid out.
    auto *page = new PupilPage(name);
    connect(page, &PupilPage::sheetRequested, this, &ClassWindow::choosePupilSheet);
    connect(page, &PupilPage::levelChangeRequested, this, &ClassWindow::chooseLevel);
    tabs_->setCurrentIndex(tabs_->addTab(page, name));
    page->showFrom(*model_);
}

void ClassWindow::closeCurrentPupil()
{
    // The shortcut does nothing on the class and the overview, which stay open.
    if (tabs_->currentIndex() < fixedTabs)
        return;
    const auto *page = qobject_cast<PupilPage *>(tabs_->currentWidget());
    // Looked up before the page is deleted, since the name is read from it. The row is -1 when the
    // pupil has left the folder.
    const int row = page ? model_->row(page->name()) : -1;
    delete tabs_->currentWidget();
    // Back to the class list, on the pupil just closed.
    tabs_->setCurrentIndex(0);
    if (row >= 0) {
        const QModelIndex index = proxy_->mapFromSource(model_->index(row, ClassModel::Name));
        // Invalid when the filters hide this pupil; the list then keeps its own selection.
        if (index.isValid()) {
            table_->setCurrentIndex(index);
            table_->scrollTo(index);
        }
    }
    table_->setFocus(Qt::ShortcutFocusReason);
}

void ClassWindow::showMissing(const QString &text)
{
    missingText_->setText(text);
    status_->setText(text);
}

void ClassWindow::checkFolder()
{
    // A missing folder is already tried again by lookForFolder_, and a reading under way takes the
    // identity itself. A check not yet answered is left to end, so slow ones do not pile up.
    if (folder_.isEmpty() || !reading_.folderFound || checking_.isRunning() || watcher_.isRunning())
        return;
    checking_.setFuture(QtConcurrent::run(&checkingThread_, [folder = folder_] { return identityOf(folder); }));
}

// Compares the identity just found with the one taken at the last reading. A reading begun since
// the check was launched will bring a newer one, so the answer is then dropped.
void ClassWindow::folderChecked()
{
    if (checking_.future().resultCount() == 0 || watcher_.isRunning() || !reading_.folderFound)
        return;
    // An optional without value differs from one that has a value, so a folder gone is noticed
    // here like a folder replaced.
    if (checking_.result() != folderIdentity_) {
        folderReplaced_ = true;
        reread();
    }
}

// Returns the reason for a refusal, or nothing when the change is written. The pupil is looked up
// by name at the moment of writing, because the class may have been read again while a dialog was
// open.
std::optional<QString> ClassWindow::setLevel(const QString &name, std::size_t activity, int level)
{
    const int row = model_->row(name);
    if (row < 0)
        return typeset(tr("« %1 » n'est plus un élève du dossier").arg(name));
    const QFileInfo file(model_->pupil(row).path);
    // Date and time come from a single reading of the clock; two readings around midnight could
    // pair one day with the other's hour.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate day = now.date();
    const QTime time = now.time();
    pupils::TeacherLevel change;
    change.activity = activity;
    change.level = level;
    // Local time, as the clock on the wall shows it, to the second: 14:05:09 becomes the local day
    // plus 14 hours, 5 minutes and 9 seconds.
    change.when = std::chrono::local_days(std::chrono::year(day.year()) / day.month() / day.day())
        + std::chrono::hours(time.hour()) + std::chrono::minutes(time.minute()) + std::chrono::seconds(time.second());
    // The home folder's name stands in when USER is not set.
    change.who = qEnvironmentVariable("USER", QDir::home().dirName()).toStdString();
    SaveFileWriter writer;
    FolderLock lock;
    // Only a PupilError becomes a message for the teacher; another exception goes on to the
    // caller.
    try {
        pupils::setTeacherLevel(writer, lock, QFile::encodeName(file.absolutePath()).toStdString() + '/',
                                QFile::encodeName(file.fileName()).toStdString(), change);
    } catch (const pupils::PupilError &error) {
        return QString::fromStdString(error.what());
    }
    // Asked for at once rather than left to the file watches, which a network folder may not
    // trigger.
    reread();
    return std::nullopt;
}

// Returns the reason when the file could not be written. A folder must be open: QDir takes an
// empty path for the program's current directory.
std::optional<QString> ClassWindow::setClassActivities(const pupils::ClassActivities &activities)
{
    SaveFileWriter writer;
    const std::string folder = QFile::encodeName(QDir(folder_).absolutePath()).toStdString() + '/';
    if (const auto failure = pupils::writeClassActivities(writer, folder, activities))
        return QString::fromStdString(*failure);
    return std::nullopt;
}

void ClassWindow::chooseLevel(const QString &name)
{
    const int row = model_->row(name);
    if (row < 0)
        return;
    std::vector<std::optional<int>> levels;
    // Copied before the dialog opens: its event loop lets a new reading replace the model's
    // figures meanwhile.
    for (const ClassFigures::Activity &activity : model_->figures(row).activities)
        levels.push_back(activity.level);
    LevelDialog dialog(name, levels, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // On success, setLevel() has already asked for a reading, which may have put its own text in
    // the status bar; the message below replaces it until that reading is shown.
    if (const auto failure = setLevel(name, dialog.activity(), dialog.level()))
        QMessageBox::warning(this, windowTitle(), *failure);
    else
        status_->setText(typeset(tr("Niveau de « %1 » à « %2 » : %3.")
                                     .arg(name, activityTitle(dialog.activity()))
                                     .arg(dialog.level())));
}

void ClassWindow::chooseClassActivities()
{
    // Without this test, QDir would turn the empty path into the current directory and the dialog
    // would show the activities read from there.
    if (folder_.isEmpty())
        return;
    const std::string folder = QFile::encodeName(QDir(folder_).absolutePath()).toStdString() + '/';
    ActivitiesDialog dialog(pupils::readClassActivities(folder), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (const auto failure = setClassActivities(dialog.activities()))
        QMessageBox::warning(this, windowTitle(),
                             typeset(tr("Les activités de la classe n'ont pas pu être enregistrées : %1.")
                                         .arg(*failure)));
    else
        status_->setText(tr("Activités de la classe enregistrées."));
}

const ClassModel &ClassWindow::model() const { return *model_; }

// The name from the settings comes first, then the folder's own: /classes/6B/ gives 6B. It serves
// the window's title, the reports and the suggested file names.
QString ClassWindow::className() const
{
    const QString configured = schoolSettings().value(QStringLiteral("classe")).toString();
    return configured.isEmpty() ? QDir(folder_).dirName() : configured;
}

// Filled by position, so the values must follow the order of the fields in ReportOptions; school
// and className are both strings, and swapping them would compile.
ReportOptions ClassWindow::reportOptions(QDate from, QDate to) const
{
    return {schoolSettings().value(QStringLiteral("ecole")).toString(), className(), from, to, proxy_->description()};
}

// Returns the reason for refusing to write at this path, or nothing when it is accepted. Both
// folders are compared with their links resolved, so another route to the class's folder is
// recognised too. With the class in /srv/6B, /srv/6B/suivi.csv is refused and
// /srv/6B/bilans/suivi.csv accepted.
std::optional<QString> ClassWindow::refusedTarget(const QString &path) const
{
    const QString target = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
    const QString folder = QFileInfo(folder_).canonicalFilePath();
    // A path that does not exist resolves to an empty one; without the first test, two such paths
    // would pass for the same folder.
    if (!folder.isEmpty() && target == folder)
        return typeset(
            tr("le dossier de la classe ne reçoit que les fichiers des élèves : choisissez un autre dossier"));
    return std::nullopt;
}

std::optional<QString> ClassWindow::exportCsv(const QString &path) const
{
    if (const auto refused = refusedTarget(path))
        return refused;
    // QSaveFile writes beside the target and takes its place on commit(), so a failure leaves an
    // earlier export as it was. A failed write is remembered and makes commit() fail, which is why
    // write() is not tested.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // The rows come from the proxy, not the model, so the file follows the filters of the table,
    // and their description goes with it.
    file.write(classCsv(*model_, proxy_->rows(), csvSeparator(frenchLocale()), proxy_->description()));
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

std::optional<QString> ClassWindow::exportPdf(const QString &path, QDate from, QDate to) const
{
    if (const auto refused = refusedTarget(path))
        return refused;
    return writeReportPdf(path, *model_, proxy_->rows(), reportOptions(from, to));
}

// The pupil is looked up after the dialogs have closed, so one who left the folder meanwhile gives
// a message and not another pupil's sheet.
std::optional<QString> ClassWindow::exportPupilSheet(const QString &path, const QString &name, QDate from,
                                                     QDate to) const
{
    if (const auto refused = refusedTarget(path))
        return refused;
    const int row = model_->row(name);
    if (row < 0)
        return typeset(tr("« %1 » n'est plus un élève du dossier").arg(name));
    ReportOptions options = reportOptions(from, to);
    // The table's filter says nothing about a sheet that concerns one pupil whatever the table
    // shows.
    options.filter.clear();
    return writePupilSheetPdf(path, *model_, row, options);
}

// A cancelled dialog gives an empty path and changes nothing. Otherwise the choice is remembered
// before the folder is opened, whether or not it can then be read.
void ClassWindow::chooseFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Dossier de la classe"), folder_);
    if (folder.isEmpty())
        return;
    viewSettings().setValue(folderKey, folder);
    // The folder is opened with a slash at its end, added when the dialog gives none, and it is
    // this spelling that the readings carry. The settings keep the path as the dialog gave it.
    openFolder(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
}

// Asks for a path, then leaves the checks and the writing to exportCsv(), whose reason for failing
// is shown as it comes.
void ClassWindow::chooseCsvExport()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = QFileDialog::getSaveFileName(this, tr("Exporter le tableau"),
                                                      documents + QStringLiteral("/suivi-%1.csv").arg(className()),
                                                      tr("Tableau CSV (*.csv)"));
    if (path.isEmpty())
        return;
    if (const auto failure = exportCsv(path))
        QMessageBox::warning(this, windowTitle(),
                             typeset(tr("Le tableau n'a pas pu être enregistré : %1.").arg(*failure)));
    else
        status_->setText(tr("Tableau enregistré dans %1.").arg(QDir::toNativeSeparators(path)));
}

// The period is asked before the path, and giving up at either step writes nothing.
void ClassWindow::choosePdfExport()
{
    PeriodDialog period(today_(), this);
    if (period.exec() != QDialog::Accepted)
        return;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = QFileDialog::getSaveFileName(this, tr("Exporter le rapport"),
                                                      documents + QStringLiteral("/suivi-%1.pdf").arg(className()),
                                                      tr("Document PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    if (const auto failure = exportPdf(path, period.from(), period.to()))
        QMessageBox::warning(this, windowTitle(),
                             typeset(tr("Le rapport n'a pas pu être enregistré : %1.").arg(*failure)));
    else
        status_->setText(tr("Rapport enregistré dans %1.").arg(QDir::toNativeSeparators(path)));
}

// Called from a pupil's tab with the name it was opened under. The name also goes into the
// suggested file name.
void ClassWindow::choosePupilSheet(const QString &name)
{
    PeriodDialog period(today_(), this);
    if (period.exec() != QDialog::Accepted)
        return;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = QFileDialog::getSaveFileName(this, tr("Fiche de l'élève"),
                                                      documents + QStringLiteral("/fiche-%1.pdf").arg(name),
                                                      tr("Document PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    if (const auto failure = exportPupilSheet(path, name, period.from(), period.to()))
        QMessageBox::warning(this, windowTitle(),
                             typeset(tr("La fiche n'a pas pu être enregistrée : %1.").arg(*failure)));
    else
        status_->setText(tr("Fiche enregistrée dans %1.").arg(QDir::toNativeSeparators(path)));
}

void ClassWindow::printReport()
{
    PeriodDialog period(today_(), this);
    if (period.exec() != QDialog::Accepted)
        return;
    QPrinter printer;
    printer.setDocName(typeset(tr("Suivi de la classe « %1 »").arg(className())));
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The rows and the filter's description are taken once both dialogs are closed, so the print
    // follows the class as last read. The texts of the pages that paintReport() returns are of no
    // use here.
    paintReport(printer, *model_, proxy_->rows(), reportOptions(period.from(), period.to()));
}

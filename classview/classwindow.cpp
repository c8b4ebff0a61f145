#include "classwindow.h"

#include "classmodel.h"
#include "csvexport.h"
#include "overviewpage.h"
#include "pupilpage.h"
#include "report.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemWatcher>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPromise>
#include <QSaveFile>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// Changes come in bursts (a save is a write and a rename): one reading after the last of them.
constexpr int settleMilliseconds = 300;

// Beyond this many files only the folder is watched: the system's watches are few.
constexpr int mostWatchedFiles = 2000;

} // namespace

ClassWindow::ClassWindow(QWidget *parent)
    : QMainWindow(parent)
    , model_(new ClassModel(this))
    , proxy_(new QSortFilterProxyModel(this))
    , tabs_(new QTabWidget(this))
    , table_(new QTableView(this))
    , filter_(new QLineEdit(this))
    , unrecognised_(new QListWidget(this))
    , unrecognisedTitle_(new QLabel(this))
    , overview_(new OverviewPage(this))
    , progress_(new QProgressBar(this))
    , status_(new QLabel(this))
    , files_(new QFileSystemWatcher(this))
    , settle_(new QTimer(this))
{
    setWindowTitle(tr("Fractions — suivi de la classe"));
    table_->setObjectName(QStringLiteral("classTable"));
    filter_->setObjectName(QStringLiteral("nameFilter"));
    unrecognised_->setObjectName(QStringLiteral("unrecognisedFiles"));
    tabs_->setObjectName(QStringLiteral("tabs"));
    progress_->setObjectName(QStringLiteral("readingProgress"));

    proxy_->setSourceModel(model_);
    proxy_->setSortRole(ClassModel::SortRole);
    proxy_->setFilterKeyColumn(ClassModel::Name);
    proxy_->setFilterCaseSensitivity(Qt::CaseInsensitive);
    table_->setModel(proxy_);
    table_->setSortingEnabled(true);
    table_->sortByColumn(ClassModel::Name, Qt::AscendingOrder);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setAlternatingRowColors(false);
    table_->verticalHeader()->hide();
    // Column widths from the first rows only: measuring a school's thousand rows would hold the
    // window up at every reading.
    table_->horizontalHeader()->setResizeContentsPrecision(50);
    table_->horizontalHeader()->setStretchLastSection(true);

    filter_->setPlaceholderText(tr("Chercher un élève par son nom…"));
    filter_->setClearButtonEnabled(true);
    connect(filter_, &QLineEdit::textChanged, proxy_, &QSortFilterProxyModel::setFilterFixedString);
    connect(table_, &QTableView::doubleClicked, this,
            [this](const QModelIndex &index) { openPupil(model_->pupil(proxy_->mapToSource(index).row()).name); });
    connect(table_, &QTableView::activated, this,
            [this](const QModelIndex &index) { openPupil(model_->pupil(proxy_->mapToSource(index).row()).name); });

    auto *classPage = new QWidget(this);
    auto *classLayout = new QVBoxLayout(classPage);
    classLayout->addWidget(filter_);
    auto *splitter = new QSplitter(Qt::Vertical, classPage);
    splitter->addWidget(table_);
    auto *unrecognisedBox = new QWidget(splitter);
    auto *unrecognisedLayout = new QVBoxLayout(unrecognisedBox);
    unrecognisedLayout->setContentsMargins(0, 0, 0, 0);
    unrecognisedLayout->addWidget(unrecognisedTitle_);
    unrecognisedLayout->addWidget(unrecognised_);
    splitter->addWidget(unrecognisedBox);
    splitter->setStretchFactor(0, 4);
    splitter->setStretchFactor(1, 1);
    classLayout->addWidget(splitter, 1);

    tabs_->addTab(classPage, tr("La classe"));
    tabs_->addTab(overview_, tr("Vue d'ensemble"));
    tabs_->setTabsClosable(true);
    for (int fixed = 0; fixed < 2; ++fixed)
        tabs_->tabBar()->setTabButton(fixed, QTabBar::RightSide, nullptr);
    connect(tabs_, &QTabWidget::tabCloseRequested, this, [this](int index) {
        if (index >= 2)
            delete tabs_->widget(index);
    });
    setCentralWidget(tabs_);

    progress_->setMaximumWidth(240);
    progress_->hide();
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

    connect(&watcher_, &QFutureWatcher<ClassReading>::progressRangeChanged, progress_, &QProgressBar::setRange);
    connect(&watcher_, &QFutureWatcher<ClassReading>::progressValueChanged, progress_, &QProgressBar::setValue);
    connect(&watcher_, &QFutureWatcher<ClassReading>::finished, this, &ClassWindow::readingFinished);

    settle_->setSingleShot(true);
    settle_->setInterval(settleMilliseconds);
    connect(settle_, &QTimer::timeout, this, &ClassWindow::reread);
    connect(files_, &QFileSystemWatcher::directoryChanged, settle_, qOverload<>(&QTimer::start));
    connect(files_, &QFileSystemWatcher::fileChanged, settle_, qOverload<>(&QTimer::start));
    // Back to the front: files may have changed on a network folder, which sends no events. A
    // reading under way already sees them.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive && !watcher_.isRunning())
            reread();
    });
    readingThread_.setMaxThreadCount(1);
    resize(1100, 700);
}

ClassWindow::~ClassWindow() { watcher_.waitForFinished(); }

void ClassWindow::openFolder(const QString &folder)
{
    folder_ = folder;
    reading_ = {};
    while (tabs_->count() > 2)
        delete tabs_->widget(2);
    setWindowTitle(tr("Fractions — suivi de la classe « %1 »").arg(className()));
    reread();
}

void ClassWindow::reread()
{
    if (folder_.isEmpty())
        return;
    if (watcher_.isRunning()) {
        readAgain_ = true;
        return;
    }
    readAgain_ = false;
    status_->setText(tr("Lecture du dossier %1…").arg(QDir::toNativeSeparators(folder_)));
    progress_->setValue(0);
    progress_->show();
    watcher_.setFuture(
        QtConcurrent::run(&readingThread_, [folder = folder_, previous = reading_](QPromise<ClassReading> &promise) {
            promise.addResult(readClassFolder(folder, previous, [&promise](int done, int total) {
                if (done == 1)
                    promise.setProgressRange(0, total);
                promise.setProgressValue(done);
            }));
        }));
}

bool ClassWindow::isReading() const { return watcher_.isRunning(); }

void ClassWindow::readingFinished()
{
    progress_->hide();
    if (watcher_.future().resultCount() == 0)
        return;
    ClassReading result = watcher_.result();
    // The reading of a folder left for another one while it ran is not shown.
    if (result.folder != folder_) {
        reread();
        return;
    }
    reading_ = std::move(result);
    showReading();
    watchFiles();
    if (readAgain_)
        reread();
    else
        emit readingShown();
}

void ClassWindow::showReading()
{
    const QDate today = QDate::currentDate();
    const QString selected = table_->currentIndex().isValid()
        ? model_->pupil(proxy_->mapToSource(table_->currentIndex()).row()).name
        : QString();
    const bool firstRows = model_->rowCount() == 0;
    model_->setReading(reading_, today);
    if (firstRows)
        table_->resizeColumnsToContents();
    if (const int row = model_->row(selected); row >= 0)
        table_->setCurrentIndex(proxy_->mapFromSource(model_->index(row, 0)));
    overview_->showFrom(reading_, today);
    for (int i = 2; i < tabs_->count(); ++i) {
        if (auto *page = qobject_cast<PupilPage *>(tabs_->widget(i)))
            page->showFrom(*model_);
    }
    unrecognised_->clear();
    int unreadable = 0;
    for (const PupilEntry &entry : std::as_const(reading_.entries)) {
        if (!entry.isPupil())
            unrecognised_->addItem(tr("%1 — fichier non reconnu (%2)").arg(entry.name, entry.problem));
        unreadable += int(entry.history->unreadableLines.size());
    }
    unrecognisedTitle_->setText(tr("Fichiers non reconnus : %1").arg(unrecognised_->count()));
    const QString where = QDir::toNativeSeparators(folder_);
    if (!reading_.folderFound) {
        status_->setText(tr("Le dossier %1 n'existe pas ou ne peut pas être lu.").arg(where));
        return;
    }
    status_->setText(tr("%1 : %2 élève(s), %3 fichier(s) non reconnu(s), %4 ligne(s) illisible(s).")
                         .arg(where)
                         .arg(model_->rowCount())
                         .arg(unrecognised_->count())
                         .arg(unreadable));
}

void ClassWindow::watchFiles()
{
    const QStringList watched = files_->files() + files_->directories();
    if (!watched.isEmpty())
        files_->removePaths(watched);
    if (!reading_.folderFound)
        return;
    files_->addPath(folder_);
    if (reading_.entries.size() > mostWatchedFiles)
        return;
    QStringList paths;
    for (const PupilEntry &entry : std::as_const(reading_.entries))
        paths << entry.path;
    if (!paths.isEmpty())
        files_->addPaths(paths);
}

void ClassWindow::openPupil(const QString &name)
{
    for (int i = 2; i < tabs_->count(); ++i) {
        if (auto *page = qobject_cast<PupilPage *>(tabs_->widget(i)); page && page->name() == name) {
            tabs_->setCurrentIndex(i);
            return;
        }
    }
    // Shown at its size in the tab before its chart is laid out.
    auto *page = new PupilPage(name);
    tabs_->setCurrentIndex(tabs_->addTab(page, name));
    page->showFrom(*model_);
}

const ClassModel &ClassWindow::model() const { return *model_; }

QList<int> ClassWindow::rowsInTableOrder() const
{
    QList<int> rows;
    for (int row = 0; row < proxy_->rowCount(); ++row)
        rows << proxy_->mapToSource(proxy_->index(row, 0)).row();
    return rows;
}

QString ClassWindow::className() const { return QDir(folder_).dirName(); }

std::optional<QString> ClassWindow::refusedTarget(const QString &path) const
{
    const QString target = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
    const QString folder = QFileInfo(folder_).canonicalFilePath();
    if (!folder.isEmpty() && target == folder)
        return tr("le dossier de la classe ne reçoit que les fichiers des élèves : choisissez un autre dossier");
    return std::nullopt;
}

std::optional<QString> ClassWindow::exportCsv(const QString &path) const
{
    if (const auto refused = refusedTarget(path))
        return refused;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    file.write(classCsv(*model_, csvSeparator(QLocale())));
    if (!file.commit())
        return file.errorString();
    return std::nullopt;
}

std::optional<QString> ClassWindow::exportPdf(const QString &path) const
{
    if (const auto refused = refusedTarget(path))
        return refused;
    return writeReportPdf(path, *model_, rowsInTableOrder(), className(), QDate::currentDate());
}

void ClassWindow::chooseFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Dossier de la classe"), folder_);
    if (!folder.isEmpty())
        openFolder(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
}

void ClassWindow::chooseCsvExport()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = QFileDialog::getSaveFileName(this, tr("Exporter le tableau"),
                                                      documents + QStringLiteral("/suivi-%1.csv").arg(className()),
                                                      tr("Tableau CSV (*.csv)"));
    if (path.isEmpty())
        return;
    if (const auto failure = exportCsv(path))
        QMessageBox::warning(this, windowTitle(), tr("Le tableau n'a pas pu être enregistré : %1.").arg(*failure));
    else
        status_->setText(tr("Tableau enregistré dans %1.").arg(QDir::toNativeSeparators(path)));
}

void ClassWindow::choosePdfExport()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = QFileDialog::getSaveFileName(this, tr("Exporter le rapport"),
                                                      documents + QStringLiteral("/suivi-%1.pdf").arg(className()),
                                                      tr("Document PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    if (const auto failure = exportPdf(path))
        QMessageBox::warning(this, windowTitle(), tr("Le rapport n'a pas pu être enregistré : %1.").arg(*failure));
    else
        status_->setText(tr("Rapport enregistré dans %1.").arg(QDir::toNativeSeparators(path)));
}

void ClassWindow::printReport()
{
    QPrinter printer;
    printer.setDocName(tr("Suivi de la classe « %1 »").arg(className()));
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    paintReport(printer, *model_, rowsInTableOrder(), className(), QDate::currentDate());
}

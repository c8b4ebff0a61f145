#pragma once

// The teacher's window: the class table, the class overview and one tab per opened pupil.
// The folder is read off the GUI thread and read again when its files change or when the
// window comes back to the front (network folders send no change events).

#include "classreading.h"

#include <QFutureWatcher>
#include <QMainWindow>
#include <QThreadPool>

#include <optional>

class ClassModel;
class OverviewPage;
class PupilPage;
class QFileSystemWatcher;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QSortFilterProxyModel;
class QTabWidget;
class QTableView;
class QTimer;

class ClassWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit ClassWindow(QWidget *parent = nullptr);
    ~ClassWindow() override;

    // Reads another folder; the tabs of its pupils are closed.
    void openFolder(const QString &folder);
    // Reads the folder again, or once more after the reading under way.
    void reread();

    // The exports, which the menu's dialogs ask a path for. They never write into the class
    // folder, so that no pupil file can be replaced. Return the reason of a failure.
    std::optional<QString> exportCsv(const QString &path) const;
    std::optional<QString> exportPdf(const QString &path) const;

    void openPupil(const QString &name);
    const ClassModel &model() const;
    bool isReading() const;

signals:
    void readingShown();

private:
    void readingFinished();
    void showReading();
    void watchFiles();
    QList<int> rowsInTableOrder() const;
    QString className() const;
    std::optional<QString> refusedTarget(const QString &path) const;
    void chooseFolder();
    void chooseCsvExport();
    void choosePdfExport();
    void printReport();

    QString folder_;
    ClassReading reading_;
    // The reading's own thread: Qt's global pool is the painting's.
    QThreadPool readingThread_;
    QFutureWatcher<ClassReading> watcher_;
    bool readAgain_ = false;
    ClassModel *model_;
    QSortFilterProxyModel *proxy_;
    QTabWidget *tabs_;
    QTableView *table_;
    QLineEdit *filter_;
    QListWidget *unrecognised_;
    QLabel *unrecognisedTitle_;
    OverviewPage *overview_;
    QProgressBar *progress_;
    QLabel *status_;
    QFileSystemWatcher *files_;
    QTimer *settle_;
};

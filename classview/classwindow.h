#pragma once

// The teacher's window: the class table, the class overview and one tab per opened pupil.
// The folder is read off the GUI thread and read again when its files change, when the window
// comes back to the front (network folders send no change events), and every few seconds
// while the folder is missing (a share mounted late).

#include "classmodel.h"
#include "classreading.h"
#include "classreport.h"

#include "pupils/classactivities.h"

#include <QFutureWatcher>
#include <QMainWindow>
#include <QThreadPool>

#include <functional>
#include <optional>

class ClassFilter;
class OverviewPage;
class PupilPage;
class QComboBox;
class QFileSystemWatcher;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableView;
class QTimer;

class ClassWindow : public QMainWindow
{
    Q_OBJECT

public:
    // How often a missing folder is looked for again.
    static constexpr int missingFolderMilliseconds = 3000;
    // How often the folder is checked to be the one read: a folder moved, renamed or unmounted
    // sends no change event.
    static constexpr int folderCheckMilliseconds = 1000;

    explicit ClassWindow(QWidget *parent = nullptr);
    ~ClassWindow() override;

    // The day the figures count from (days since a game, this week's games): the system's
    // date, or a fixed one for a class read as of that day.
    void setClock(std::function<QDate()> today) { today_ = std::move(today); }

    // Reads another folder; the tabs of its pupils are closed.
    void openFolder(const QString &folder);
    // Reads the folder again, or once more after the reading under way.
    void reread();

    // The exports, which the menu's dialogs ask a path for. They follow the table's filter and
    // order, and never write into the class folder, so that no pupil file can be replaced.
    // Return the reason of a failure.
    std::optional<QString> exportCsv(const QString &path) const;
    std::optional<QString> exportPdf(const QString &path, QDate from, QDate to) const;
    std::optional<QString> exportPupilSheet(const QString &path, const QString &name, QDate from, QDate to) const;

    void openPupil(const QString &name);
    // Sets the pupil's level in an activity (a row of core::activities), as "Changer le niveau…"
    // does once its dialog is answered. Returns the reason of a failure.
    std::optional<QString> setLevel(const QString &name, std::size_t activity, int level);
    // Opens or closes the class's activities, as the class menu does. Returns the reason of a failure.
    std::optional<QString> setClassActivities(const pupils::ClassActivities &activities);
    const ClassModel &model() const;
    bool isReading() const;

    // The folder remembered from the chooser, empty when none was chosen.
    static QString rememberedFolder();

signals:
    void readingShown();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // What the reading's thread hands over: the files and the figures worked out from them.
    struct Read
    {
        ClassReading reading;
        ClassFigures figures;
        QDate today;
        std::optional<std::pair<quint64, quint64>> identity; // the folder's, as it was read
    };

    void readingFinished();
    void showReading(ClassFigures figures, QDate today);
    void showCounts();
    void fitColumns();
    void watchFiles();
    QString className() const;
    ReportOptions reportOptions(QDate from, QDate to) const;
    std::optional<QString> refusedTarget(const QString &path) const;
    void chooseFolder();
    void chooseCsvExport();
    void choosePdfExport();
    void choosePupilSheet(const QString &name);
    void printReport();
    void closeCurrentPupil();
    void chooseLevel(const QString &name);
    void chooseClassActivities();
    void checkFolder();
    void folderChecked();
    void showMissing(const QString &text);

    QString folder_;
    ClassReading reading_;
    // The reading's own thread: Qt's global pool is the painting's.
    QThreadPool readingThread_;
    QFutureWatcher<Read> watcher_;
    bool readAgain_ = false;
    std::function<QDate()> today_ = &QDate::currentDate;
    ClassModel *model_;
    ClassFilter *proxy_;
    QTabWidget *tabs_;
    QTableView *table_;
    QLineEdit *filter_;
    QComboBox *statusFilter_;
    QComboBox *levelFilter_;
    QLabel *counts_;
    QWidget *missing_;
    QLabel *missingText_;
    QWidget *unrecognisedBox_;
    QListWidget *unrecognised_;
    QLabel *unrecognisedTitle_;
    OverviewPage *overview_;
    QProgressBar *progress_;
    QLabel *status_;
    QFileSystemWatcher *files_;
    QTimer *settle_;
    QTimer *lookForFolder_;
    QTimer *checkFolder_;
    // The folder's identity (device and inode) when last read, and its check off the window's
    // thread: a network folder may answer slowly.
    std::optional<std::pair<quint64, quint64>> folderIdentity_;
    QThreadPool checkingThread_;
    QFutureWatcher<std::optional<std::pair<quint64, quint64>>> checking_;
    bool folderReplaced_ = false;
};

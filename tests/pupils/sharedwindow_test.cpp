// The real window saving in a class folder: the one FRACTIONS_CLASS_FOLDER names (a FUSE or an
// SFTP mount made by mounted.sh), else a folder of its own. The same pupil's games saved one
// after the other leave no lock nor any file of the lock's making behind, so that the next
// never waits for a lock of its own program; a named pipe or a device link at the pupil's
// journal neither stops the window nor keeps the game from the pupil's file. Prints the time of
// each save.

#include "support/gamefixture.h"
#include "support/window.h"

#include "pupils/journal.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const std::string newFile = "Ton niveau :\r\n1\r\nTes résultats :\r\n";

// The result lines of the pupil's file.
int gamesIn(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    int lines = 0;
    for (std::string line; std::getline(file, line);)
        ++lines;
    return lines - 3;
}

// The game's work files in the folder, the journals' folder set apart.
QStringList workFilesLeft(const std::string &folder)
{
    QStringList left;
    for (const auto &entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(".~") && name != ".~journal")
            left.append(QString::fromStdString(name));
    }
    return left;
}

} // namespace

class SharedWindowTest : public QObject
{
    Q_OBJECT

    QTemporaryDir own_;
    std::unique_ptr<BoxRecorder> boxes_;
    std::unique_ptr<TForm1> window_;
    std::string folder_;

    // The clock run to the end of a game of a few points, the time of its end (and save) told.
    void playAGame(const char *which, bool again = false)
    {
        (again ? window_->BitBtn2 : window_->BitBtn1)->click(); // "Continuer" or "Jouer"
        window_->commence->click();
        support::scorePoints(*window_, 2);
        QElapsedTimer elapsed;
        elapsed.start();
        support::endGame(*window_);
        qInfo("%s game's end and save: %lld ms", which, elapsed.elapsed());
        QVERIFY(window_->Fini->visible());
    }

private slots:
    void init()
    {
        const QByteArray given = qgetenv("FRACTIONS_CLASS_FOLDER");
        folder_ = (given.isEmpty() ? own_.path().toStdString() + "/" : given.toStdString()) + "Eleves/";
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        std::ofstream(folder_ + "Alice", std::ios::binary) << newFile;
        boxes_ = std::make_unique<BoxRecorder>();
        window_ = std::make_unique<TForm1>(folder_, 7);
        window_->Timer1->setEnabled(false);
        window_->widget()->show();
        window_->ComboBox1->setText("Alice");
        toolkit::runHandler([&] { window_->ComboBox1Change(window_->ComboBox1); });
        ::alarm(60); // a window that stops answering ends the test here rather than never
    }
    void cleanup()
    {
        ::alarm(0);
        window_.reset();
        boxes_.reset();
        fs::remove_all(folder_);
    }

    void twoSavesOfOnePupil()
    {
        playAGame("first");
        QCOMPARE(workFilesLeft(folder_), QStringList());
        playAGame("second", true);
        QCOMPARE(workFilesLeft(folder_), QStringList());
        QCOMPARE(gamesIn(folder_ + "Alice"), 2);
        for (const std::string &message : boxes_->messages)
            QVERIFY2(message.find("n'a pas pu") == std::string::npos, message.c_str());
        QVERIFY(boxes_->errors.empty());
    }

    void notAFileAtTheJournal_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("named pipe") << "pipe";
        QTest::newRow("link to a device") << "/dev/zero";
    }
    void notAFileAtTheJournal()
    {
        QFETCH(QString, kind);
        const std::string journal = pupils::journalFolder(folder_) + "Alice";
        fs::create_directories(pupils::journalFolder(folder_));
        std::error_code refused;
        if (kind == "pipe" && ::mkfifo(journal.c_str(), 0600) != 0)
            QSKIP("this folder makes no named pipe");
        if (kind != "pipe")
            fs::create_symlink(kind.toStdString(), journal, refused);
        if (refused)
            QSKIP("this folder makes no link");
        playAGame("a");
        QCOMPARE(gamesIn(folder_ + "Alice"), 1);
        struct stat status = {};
        QCOMPARE(::lstat(journal.c_str(), &status), 0);
        QVERIFY(kind == "pipe" ? S_ISFIFO(status.st_mode) : S_ISLNK(status.st_mode));
    }
};

QTEST_MAIN(SharedWindowTest)
#include "sharedwindow_test.moc"

// Loading and saving through the window's own lock and writer, on real files: named pipes at a
// pupil's file, at its temporary copy and at its lock never block; the lock a crash leaves never
// locks a pupil out; a full disk and a name too long are told as what they are.

#include "coretest.h"

#include "pupils/directory.h"
#include "pupils/interrupted.h"
#include "pupils/pupilformat.h"
#include "pupils/regularfile.h"
#include "pupils/session.h"
#include "pupils/workfiles.h"
#include "shell/folderlock.h"
#include "shell/savefilewriter.h"
#include "toolkit/lockfile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const QByteArray newPupil = "Ton niveau :\r\n1\r\nTes résultats :\r\n";

// Sets the file's time of last change `age` in the past.
void age(const std::string &path, std::chrono::seconds age)
{
    const timespec when[2] = {{::time(nullptr) - age.count(), 0}, {::time(nullptr) - age.count(), 0}};
    QCOMPARE(::utimensat(AT_FDCWD, path.c_str(), when, AT_SYMLINK_NOFOLLOW), 0);
}

// A process id that no process has: a child's, once it has ended.
pid_t endedProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

std::string hostName()
{
    char name[256] = {};
    ::gethostname(name, sizeof name - 1);
    return name;
}

// Another computer's lock: a whole one, of a program that runs there.
QByteArray otherComputersLock() { return "4242\nfractions\nposte-7\n88\n0123456789abcdef\n"; }

// The recorded games of the pupil's file, by their date texts (each game of a test has its own).
QStringList gamesIn(const std::string &path)
{
    QStringList games;
    const std::vector<std::string> lines = pupils::readPupilFile(path, "x").lines;
    for (std::size_t i = 3; i < lines.size(); ++i)
        games.append(QString::fromStdString(lines[i].substr(0, lines[i].find(' '))));
    return games;
}

// The real writer, whose first replace finds the save's lock taken over by another computer
// that stalled it: that computer's own save of the file (one game, `theirs`) is done, then its
// lock released, before this one's goes on.
class OvertakenWriter : public pupils::FileWriter
{
public:
    OvertakenWriter(std::string folder, std::string theirs)
        : folder_(std::move(folder))
        , theirs_(std::move(theirs))
    { }
    std::optional<std::string> replace(const std::string &path, std::string_view contents) override
    {
        return real_.replace(path, contents);
    }
    std::optional<std::string> replaceWhile(const std::string &path, std::string_view contents,
                                            const std::function<bool()> &stillOurs) override
    {
        if (!overtaken_) {
            overtaken_ = true;
            const std::string lock = pupils::lockPath(folder_, "Dan");
            QFile::remove(QString::fromStdString(lock));
            putFile(lock, otherComputersLock());
            pupils::PupilFile file = pupils::readPupilFile(path, "Dan");
            file.lines.push_back(pupils::gameResult(1, 1, 3, theirs_).line);
            real_.replace(path, pupils::fileText(file.lines));
            // The other computer ends its save after this one checked its lock.
            const std::optional<std::string> result = real_.replaceWhile(path, contents, [&] {
                const bool ours = stillOurs();
                QFile::remove(QString::fromStdString(lock));
                return ours;
            });
            return result;
        }
        return real_.replaceWhile(path, contents, stillOurs);
    }

private:
    SaveFileWriter real_;
    std::string folder_;
    std::string theirs_;
    bool overtaken_ = false;
};

} // namespace

class LockedSavingTest : public QObject
{
    Q_OBJECT

    QTemporaryDir root_;
    std::string folder_;
    SaveFileWriter writer_;
    FolderLock lock_;

    pupils::Session session(const std::string &name)
    {
        pupils::Session session;
        session.folder = folder_;
        session.name = name;
        session.lines = pupils::loadPupil(folder_, name, lock_).lines;
        return session;
    }

    // The text of the failure of recording a game of the pupil, loaded before `change` ran.
    QByteArray savingFails(const std::string &name, const std::function<void()> &change)
    {
        pupils::Session loaded = session(name);
        change();
        pupils::keepForRecording(loaded, pupils::gameResult(1, 1, 4, "15/12/2026"));
        const QByteArray message = pupilErrorOf([&] { pupils::recordWaiting(loaded, writer_, lock_); });
        if (message.isNull())
            qWarning("the game was recorded");
        return message;
    }

private slots:
    void init()
    {
        folder_ = root_.path().toStdString() + "/Eleves/";
        QDir(QString::fromStdString(folder_)).removeRecursively();
        QVERIFY(QDir().mkpath(QString::fromStdString(folder_)));
        ::alarm(20); // an open that blocks ends the test here rather than never
    }
    void cleanup() { ::alarm(0); }

    // A named pipe where the game opens a file: refused at once, naming it.
    void namedPipes_data()
    {
        QTest::addColumn<QByteArray>("pipe");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<QByteArray>("loading");
        QTest::addColumn<QByteArray>("saving");
        QTest::newRow("at the pupil's file")
            << QByteArray("Bea") << false
            << QByteArray("Le fichier de l'élève « Bea » n'est pas un fichier ordinaire (c'est un dossier, un lien, "
                          "un tube ou un périphérique) : il n'est pas lu.")
            << QByteArray("La partie de « Bea » n'a pas pu être enregistrée : « Bea » n'est plus un fichier d'élève. "
                          "Ses points attendent le prochain enregistrement.");
        QTest::newRow("at its temporary copy")
            << QByteArray(".~Bea.tmp") << true << QByteArray()
            << QByteArray("La partie de « Bea » n'a pas pu être enregistrée : « .~Bea.tmp » n'est pas un fichier "
                          "ordinaire (un tube, un dossier ou un lien) ; il faut le retirer du dossier de la classe. "
                          "Ses points attendent le prochain enregistrement.");
        QTest::newRow("at its lock")
            << QByteArray(".~Bea.lock") << true
            << QByteArray("Le fichier de l'élève « Bea » ne peut pas être lu : « .~Bea.lock », le verrou de son "
                          "fichier, n'est pas un fichier ordinaire (un tube, un dossier ou un lien) ; il faut le "
                          "retirer du dossier de la classe.")
            << QByteArray("La partie de « Bea » n'a pas pu être enregistrée : « .~Bea.lock », le verrou de son "
                          "fichier, n'est pas un fichier ordinaire (un tube, un dossier ou un lien) ; il faut le "
                          "retirer du dossier de la classe. Ses points attendent le prochain enregistrement.");
    }
    void namedPipes()
    {
        QFETCH(QByteArray, pipe);
        QFETCH(bool, listed);
        QFETCH(QByteArray, loading);
        QFETCH(QByteArray, saving);
        const std::string path = folder_ + pipe.toStdString();
        putFile(folder_ + "Bea", newPupil);
        const auto makePipe = [&] {
            QFile::remove(QString::fromStdString(path));
            QCOMPARE(::mkfifo(path.c_str(), 0600), 0);
        };
        makePipe();
        QCOMPARE(pupilErrorOf([&] { pupils::loadPupil(folder_, "Bea", lock_); }), loading);
        QCOMPARE(pupils::listDirectory(folder_).pupils.size(), std::size_t(listed ? 1 : 0));

        QFile::remove(QString::fromStdString(path));
        putFile(folder_ + "Bea", newPupil);
        QCOMPARE(savingFails("Bea", makePipe), saving);
    }

    // A lock left by a program killed on this computer, whole or empty (made where files
    // cannot be linked), or by another computer long stopped: the next load and save go
    // through within a second.
    void leftLocks_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("ageInSeconds");
        const QByteArray here = QByteArray::fromStdString(hostName());
        QTest::newRow("a program ended here") << QByteArray::number(endedProcess()) + "\nfractions\n" + here + "\n"
                                              << 0;
        QTest::newRow("empty") << QByteArray() << 3;
        QTest::newRow("cut short") << QByteArray("12") << 3;
        QTest::newRow("another computer, stopped")
            << QByteArray("4242\nfractions\nposte-7\n") << int(FolderLock::stale.count() / 1000 + 1);
        QTest::newRow("a program ended here, with its start time")
            << QByteArray::number(endedProcess()) + "\nfractions\n" + here + "\n12345\nfedcba9876543210\n"
            << 0;
        QTest::newRow("a process id now another program's") << QByteArray::number(::getppid()) + "\nfractions\n" + here
                + "\n1\nfedcba9876543210\n" << 0;
    }
    void leftLocks()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, ageInSeconds);
        putFile(folder_ + "Dan", newPupil);
        const std::string lock = pupils::lockPath(folder_, "Dan");
        const auto leave = [&] {
            putFile(lock, content);
            age(lock, std::chrono::seconds(ageInSeconds));
        };
        QElapsedTimer elapsed;
        leave();
        elapsed.start();
        pupils::Session loaded = session("Dan");
        QVERIFY2(elapsed.elapsed() < 1000, "loading waited");
        leave();
        elapsed.restart();
        pupils::keepForRecording(loaded, pupils::gameResult(1, 1, 4, "15/12/2026"));
        QVERIFY(pupils::recordWaiting(loaded, writer_, lock_));
        QVERIFY2(elapsed.elapsed() < 1000, "saving waited");
        QVERIFY(!QFileInfo::exists(QString::fromStdString(lock)));
        QCOMPARE(pupils::readPupilFile(folder_ + "Dan", "Dan").lines.size(), std::size_t(4));
    }

    // A lock held by a program that runs, here or on another computer, is waited for.
    void liveLocksAreWaitedFor_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("this program") << QByteArray::number(::getpid()) + "\nfractions\n"
                + QByteArray::fromStdString(hostName()) + "\n";
        QTest::newRow("another computer") << QByteArray("4242\nfractions\nposte-7\n");
    }
    void liveLocksAreWaitedFor()
    {
        QFETCH(QByteArray, content);
        const std::string lock = pupils::lockPath(folder_, "Dan");
        putFile(lock, content);
        bool ran = false;
        const toolkit::Locked locked
            = toolkit::runLocked(lock, std::chrono::milliseconds(200), FolderLock::stale, [&] { ran = true; });
        QCOMPARE(locked.outcome, toolkit::Locked::Busy);
        QVERIFY(!ran);
        QVERIFY(QFileInfo::exists(QString::fromStdString(lock)));
    }

    // A pupil's name whose lock's name would pass the folder's longest name: a file made by
    // another program loads (no save can be under way), and saving it tells why it cannot.
    void aNameTooLongForItsLock()
    {
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(root_.path()));
        folder_ = "E/"; // a short path: the file's own path stays within the longest allowed
        QVERIFY(QDir().mkpath(QStringLiteral("E")));
        const std::string name(250, 'n');
        putFile(folder_ + name, newPupil);
        QVERIFY(!pupils::loadPupil(folder_, name, lock_).lines.empty());
        const QByteArray message = savingFails(name, [] {});
        QVERIFY(QDir::setCurrent(before));
        QVERIFY2(message.contains("le verrou du fichier ne peut pas être créé : le nom du fichier est trop long"),
                 message);
    }

    // A disk with no byte free (a small memory file system, mounted where the system allows it).
    void aFullDisk()
    {
        const std::string disk = root_.path().toStdString() + "/disque";
        QVERIFY(QDir().mkpath(QString::fromStdString(disk)));
        if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0)
            QSKIP("no file system can be mounted here");
        folder_ = disk + "/";
        putFile(folder_ + "Eve", newPupil);
        pupils::Session loaded = session("Eve");
        {
            QFile filler(QString::fromStdString(disk + "/.~remplissage"));
            QVERIFY(filler.open(QIODevice::WriteOnly));
            while (filler.write(QByteArray(4096, 'x')) > 0 && filler.flush()) { }
        }
        pupils::keepForRecording(loaded, pupils::gameResult(1, 1, 4, "15/12/2026"));
        const QByteArray saving = pupilErrorOf([&] { pupils::recordWaiting(loaded, writer_, lock_); });
        SaveFileWriter writer;
        const QByteArray registering = pupilErrorOf([&] { pupils::registerPupil(writer, lock_, folder_, "Fay"); });
        QCOMPARE(::umount(disk.c_str()), 0);
        QVERIFY2(saving.contains("le disque est plein") && !saving.contains("lecture seule"), saving);
        QVERIFY2(registering.contains("le disque est plein") && !registering.contains("lecture seule"), registering);
    }

    // Locks that cannot be judged by their content or their date, with the time after which
    // the box says they are lifted shortened: one dated in the future by another computer's
    // clock, an empty one dated so, and a whole one of this program that its owner already
    // let go (a share that changed its inode) are each lifted.
    void locksWithoutAReliableAge_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("ageInSeconds");
        QTest::newRow("another computer's, an hour ahead") << otherComputersLock() << -3600;
        QTest::newRow("empty, an hour ahead") << QByteArray() << -3600;
    }
    void locksWithoutAReliableAge()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, ageInSeconds);
        const std::string lock = pupils::lockPath(folder_, "Dan");
        putFile(lock, content);
        age(lock, std::chrono::seconds(ageInSeconds));
        bool ran = false;
        const toolkit::Locked locked = toolkit::runLocked(lock, std::chrono::milliseconds(4000),
                                                          std::chrono::milliseconds(300), [&] { ran = true; });
        QCOMPARE(locked.outcome, toolkit::Locked::Ran);
        QVERIFY(ran);
        QVERIFY(!QFileInfo::exists(QString::fromStdString(lock)));
    }

    // The lock is this program's by its content: one whose file was put back under a new inode
    // while work ran (network shares number their files afresh) is still removed at the end,
    // and one that another computer took over meanwhile is left to it.
    void releasedByContent_data()
    {
        QTest::addColumn<bool>("takenOver");
        QTest::newRow("copied under a new inode") << false;
        QTest::newRow("taken over by another computer") << true;
    }
    void releasedByContent()
    {
        QFETCH(bool, takenOver);
        const std::string lock = pupils::lockPath(folder_, "Dan");
        bool heldAtFirst = false, heldAfter = true;
        const toolkit::Locked locked
            = toolkit::runLocked(lock, std::chrono::milliseconds(1000), FolderLock::stale, [&] {
                  heldAtFirst = toolkit::holdsLock(lock);
                  QFile file(QString::fromStdString(lock));
                  QVERIFY(file.open(QIODevice::ReadOnly));
                  const QByteArray ours = file.readAll();
                  file.close();
                  QVERIFY(QFile::remove(QString::fromStdString(lock)));
                  putFile(lock, takenOver ? otherComputersLock() : ours);
                  heldAfter = toolkit::holdsLock(lock);
              });
        QCOMPARE(locked.outcome, toolkit::Locked::Ran);
        QVERIFY(heldAtFirst);
        QCOMPARE(heldAfter, !takenOver);
        QCOMPARE(QFileInfo::exists(QString::fromStdString(lock)), takenOver);
    }

    // A save whose lock another computer took over while it stalled, that computer saving a
    // game of its own meanwhile: neither game is lost, and neither is written twice.
    void aSaveOvertakenLosesNothing()
    {
        putFile(folder_ + "Dan", newPupil);
        pupils::Session loaded = session("Dan");
        pupils::keepForRecording(loaded, pupils::gameResult(1, 1, 4, "ici"));
        OvertakenWriter writer(folder_, "ailleurs");
        QVERIFY(pupils::recordWaiting(loaded, writer, lock_));
        QStringList games = gamesIn(folder_ + "Dan");
        games.sort();
        QCOMPARE(games, QStringList({"ailleurs", "ici"}));
        QCOMPARE(
            QDir(QString::fromStdString(folder_)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList({"Dan"}));
    }

    // A lock this user cannot read (left by another user, whose files only they may read), 60 s
    // old: lifted as a whole lock of another computer would be, where the folder lets it be
    // removed; where it does not (a folder where each may remove only their own files), the
    // refusal says so rather than "busy".
    void anUnreadableLock_data()
    {
        QTest::addColumn<bool>("sticky");
        QTest::addColumn<int>("outcome");
        QTest::newRow("a folder open to all") << false << int(toolkit::Locked::Ran);
        QTest::newRow("each removes their own files only") << true << int(toolkit::Locked::Stuck);
    }
    void anUnreadableLock()
    {
        QFETCH(bool, sticky);
        QFETCH(int, outcome);
        const std::string lock = pupils::lockPath(folder_, "Dan");
        putFile(lock, otherComputersLock());
        age(lock, std::chrono::seconds(60));
        const bool root = ::geteuid() == 0;
        QCOMPARE(::chmod(lock.c_str(), root ? 0600 : 0000), 0);
        QCOMPARE(::chmod(folder_.c_str(), sticky ? 01777 : 0777), 0);
        QCOMPARE(::chmod(root_.path().toLocal8Bit().constData(), 0711), 0);
        const pid_t user = ::fork();
        if (user == 0) {
            // Root reads every file: the lock is looked at as another user.
            if (root && (::setgid(65534) != 0 || ::setuid(65534) != 0))
                ::_exit(100);
            const toolkit::Locked locked
                = toolkit::runLocked(lock, std::chrono::milliseconds(2000), std::chrono::milliseconds(10'000), [] {});
            ::_exit(locked.outcome);
        }
        int status = 0;
        QCOMPARE(::waitpid(user, &status, 0), user);
        QVERIFY(WIFEXITED(status));
        if (!root && sticky)
            QSKIP("a lock of this user's own is always removed");
        QCOMPARE(WEXITSTATUS(status), outcome);
        QCOMPARE(QFileInfo::exists(QString::fromStdString(lock)), sticky);
        QCOMPARE(::chmod(folder_.c_str(), 0755), 0);
    }

    // Two programs taking the same left lock over at once: never both at work.
    void twoTakersAtOnce()
    {
        const std::string lock = pupils::lockPath(folder_, "Dan");
        const std::string working = folder_ + "au-travail";
        for (int round = 0; round < 20; ++round) {
            putFile(lock, otherComputersLock());
            age(lock, std::chrono::seconds(FolderLock::stale.count() / 1000 + 1));
            pid_t takers[2];
            for (pid_t &taker : takers) {
                taker = ::fork();
                if (taker == 0) {
                    bool alone = false;
                    toolkit::runLocked(lock, std::chrono::milliseconds(3000), FolderLock::stale, [&] {
                        const int fd = ::open(working.c_str(), O_CREAT | O_EXCL | O_WRONLY, 0644);
                        alone = fd >= 0;
                        ::usleep(20000);
                        ::close(fd);
                        ::unlink(working.c_str());
                    });
                    ::_exit(alone ? 0 : 1);
                }
            }
            for (const pid_t taker : takers) {
                int status = 0;
                QCOMPARE(::waitpid(taker, &status, 0), taker);
                QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0, "two programs held the lock at once");
            }
            QVERIFY(!QFileInfo::exists(QString::fromStdString(lock)));
        }
    }

    // What making and taking over locks leaves when a program is killed at that moment: the
    // files of a program gone from this computer and old ones of another computer go at
    // start-up; a running program's stay.
    void leftLockFilesRemovedAtStartUp()
    {
        const std::string here = hostName();
        const std::string gone = ".~verrou." + std::to_string(endedProcess()) + ".0a1b2c3d." + here;
        const std::string running = ".~verrou." + std::to_string(::getppid()) + ".0a1b2c3d." + here;
        const std::string otherOld = ".~verrou.4242.0a1b2c3d.poste-7";
        const std::string otherNew = ".~verrou.4243.0a1b2c3d.poste-7";
        for (const std::string &name : {gone, running, otherOld, otherNew})
            putFile(folder_ + name, "4242\nfractions\n");
        age(folder_ + otherOld, std::chrono::seconds(FolderLock::stale.count() / 1000 + 1));
        pupils::resolveInterruptedSaves(folder_, lock_);
        QStringList left = QDir(QString::fromStdString(folder_)).entryList(QDir::Files | QDir::Hidden);
        left.sort();
        QStringList kept{QString::fromStdString(running), QString::fromStdString(otherNew)};
        kept.sort();
        QCOMPARE(left, kept);
    }

    // A file as large as a pupil's file may be: it loads, and a save that would make it larger
    // is refused, the file left readable as it was.
    void aFileAtTheLargestSize()
    {
        QByteArray file = newPupil;
        const QByteArray line = "15/12/2026 -> Niveau 1 - Fractionner une unité : 4 point(s).\r\n";
        while (file.size() + line.size() <= pupils::largestPupilFile)
            file += line;
        file += QByteArray(pupils::largestPupilFile - file.size() - 2, 'x') + "\r\n";
        QCOMPARE(qint64(file.size()), qint64(pupils::largestPupilFile));
        putFile(folder_ + "Gus", file);
        pupils::Session loaded = session("Gus");
        pupils::keepForRecording(loaded, pupils::gameResult(1, 1, 4, "15/12/2026"));
        const QByteArray message = pupilErrorOf([&] { pupils::recordWaiting(loaded, writer_, lock_); });
        QVERIFY2(message.contains("deviendrait trop gros pour un fichier d'élève (")
                     && message.contains("\u00A0octets, au plus 16\u00A0777\u00A0216\u00A0octets)"),
                 message);
        QCOMPARE(QFileInfo(QString::fromStdString(folder_ + "Gus")).size(), qint64(pupils::largestPupilFile));
        QVERIFY(!session("Gus").lines.empty());
    }
};

QTEST_APPLESS_MAIN(LockedSavingTest)
#include "lockedsaving_test.moc"

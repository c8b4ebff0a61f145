// Saving pupil files without losing a game: games waiting for their own pupil, two sessions
// saving the same pupil, saves interrupted half-way, links and file names that are not UTF-8.

#include "fakewriter.h"

#include "pupils/directory.h"
#include "pupils/fileerror.h"
#include "pupils/interrupted.h"
#include "pupils/pupilerror.h"
#include "pupils/pupilformat.h"
#include "pupils/regularfile.h"
#include "pupils/resultline.h"
#include "pupils/session.h"
#include "pupils/shownname.h"
#include "pupils/workfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace {

const std::string header = "Ton niveau :\r\n";

// What becomes of the temporary copy an interrupted save left.
enum Outcome { Completes, Removed, SetAside };

std::string gameLine(int level, int points)
{
    return "15/12/2026 -> Niveau " + std::to_string(level) + " - Fractionner une unité : " + std::to_string(points)
        + " point(s).";
}

// Writes files as they are, in one go; fails for every path while a cause is set.
class DiskWriter : public pupils::FileWriter
{
public:
    std::optional<std::string> failure;
    int writes = 0;

    std::optional<std::string> replace(const std::string &path, std::string_view contents) override
    {
        if (failure)
            return failure;
        std::ofstream(path, std::ios::binary) << contents;
        ++writes;
        return std::nullopt;
    }
};

std::string readAll(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void put(const std::string &path, const std::string &contents) { std::ofstream(path, std::ios::binary) << contents; }

bool exists(const std::string &path)
{
    return QFileInfo(QFile::decodeName(QByteArray::fromStdString(path))).exists()
        || QFileInfo(QFile::decodeName(QByteArray::fromStdString(path))).isSymLink();
}

} // namespace

class SavingTest : public QObject
{
    Q_OBJECT

    QTemporaryDir root_;
    std::string folder_;
    DiskWriter writer_;
    FreeLock lock_;

    pupils::Session loaded(const std::string &name)
    {
        pupils::Session session;
        session.folder = folder_;
        session.name = name;
        session.lines = pupils::loadPupil(folder_, name, lock_).lines;
        return session;
    }

private slots:
    void init()
    {
        folder_ = root_.path().toStdString() + "/Eleves/";
        std::filesystem::remove_all(root_.path().toStdString() + "/Eleves"); // names need not be UTF-8
        std::filesystem::create_directories(folder_);
        writer_ = DiskWriter();
    }

    // Two computers load the same pupil, then each records a game: the second save reads the
    // file as the first left it, so both games are in it, once each, at the higher level.
    void cleanupTestCase() { std::filesystem::remove_all(folder_); }

    void interleavedSessions_data()
    {
        QTest::addColumn<int>("firstPoints");
        QTest::addColumn<int>("secondPoints");
        QTest::addColumn<int>("levelStored");
        QTest::newRow("the first promoted") << 12 << 3 << 3;
        QTest::newRow("the second promoted") << 3 << 12 << 3;
        QTest::newRow("both promoted, once each") << 10 << 11 << 3;
        QTest::newRow("neither") << 1 << 2 << 2;
    }
    void interleavedSessions()
    {
        QFETCH(int, firstPoints);
        QFETCH(int, secondPoints);
        QFETCH(int, levelStored);
        put(folder_ + "Alice", header + "2\r\nTes résultats :\r\n" + gameLine(1, 10) + "\r\n");
        pupils::Session a = loaded("Alice");
        pupils::Session b = loaded("Alice");
        pupils::keepForRecording(a, pupils::gameResult(2, 1, firstPoints, "15/12/2026"));
        pupils::keepForRecording(b, pupils::gameResult(2, 1, secondPoints, "15/12/2026"));
        QVERIFY(pupils::recordWaiting(a, writer_, lock_));
        QVERIFY(pupils::recordWaiting(b, writer_, lock_));
        const std::string expected = header + std::to_string(levelStored) + "\r\nTes résultats :\r\n" + gameLine(1, 10)
            + "\r\n" + gameLine(2, firstPoints) + "\r\n" + gameLine(2, secondPoints) + "\r\n";
        QCOMPARE(readAll(folder_ + "Alice"), expected);
        QCOMPARE(pupils::fileText(b.lines), expected);
        QVERIFY(a.waiting.empty() && b.waiting.empty());
    }

    // A save that fails keeps the game for its own pupil; the next recording, whoever plays
    // then, writes it in that pupil's file once, and nothing in the other pupil's.
    void failedSaveWaitsForItsPupil()
    {
        put(folder_ + "Alice", header + "1\r\nTes résultats :\r\n");
        put(folder_ + "Bob", header + "4\r\nTes résultats :\r\n");
        pupils::Session session = loaded("Alice");
        pupils::keepForRecording(session, pupils::gameResult(1, 1, 12, "15/12/2026"));
        writer_.failure = pupils::fileErrorText(ENOSPC);
        const QByteArray message = [&] {
            try {
                pupils::recordWaiting(session, writer_, lock_);
            } catch (const pupils::PupilError &error) {
                return QByteArray(error.what());
            }
            return QByteArray();
        }();
        QVERIFY2(message.contains("« Alice »") && message.contains("le disque est plein"), message.constData());
        QCOMPARE(session.waiting.size(), std::size_t(1));
        QCOMPARE(pupils::waitingGames(session), std::string("12 points de « Alice »"));

        writer_.failure.reset();
        session.name = "Bob";
        session.lines = pupils::loadPupil(folder_, "Bob", lock_).lines;
        QVERIFY(!pupils::recordWaiting(session, writer_, lock_)); // Bob's own file was not written
        QCOMPARE(readAll(folder_ + "Alice"), header + "2\r\nTes résultats :\r\n" + gameLine(1, 12) + "\r\n");
        QCOMPARE(readAll(folder_ + "Bob"), header + "4\r\nTes résultats :\r\n");
        QVERIFY(session.waiting.empty());
        QVERIFY(!pupils::recordWaiting(session, writer_, lock_));
        QCOMPARE(writer_.writes, 1);
    }

    // The folder removed while the game ran: the file is written again from the lines read.
    void missingFolderRecreatedFromLinesRead()
    {
        put(folder_ + "Alice", header + "3\r\nTes résultats :\r\n" + gameLine(2, 11) + "\r\n");
        pupils::Session session = loaded("Alice");
        QVERIFY(QDir(QString::fromStdString(folder_)).removeRecursively());
        QDir().mkpath(QString::fromStdString(folder_)); // as the lock does before the save
        pupils::keepForRecording(session, pupils::gameResult(3, 1, 4, "15/12/2026"));
        QVERIFY(pupils::recordWaiting(session, writer_, lock_));
        QCOMPARE(readAll(folder_ + "Alice"),
                 header + "3\r\nTes résultats :\r\n" + gameLine(2, 11) + "\r\n" + gameLine(3, 4) + "\r\n");
    }

    // What an interrupted save leaves beside the current file: a copy that completes the save
    // replaces the file, a copy the file already holds goes, any other is set aside.
    void temporaryCopies_data()
    {
        QTest::addColumn<QByteArray>("current"); // empty: no file yet
        QTest::addColumn<QByteArray>("temporary");
        QTest::addColumn<int>("outcome");
        const QByteArray file
            = "Ton niveau :\r\n1\r\nTes résultats :\r\n" + QByteArray::fromStdString(gameLine(1, 3)) + "\r\n";
        const QByteArray more = QByteArray::fromStdString(gameLine(1, 12)) + "\r\n";
        const QByteArray promoted
            = "Ton niveau :\r\n2\r\nTes résultats :\r\n" + QByteArray::fromStdString(gameLine(1, 3)) + "\r\n";
        QTest::newRow("whole, one game more") << file << promoted + more << int(Completes);
        QTest::newRow("whole, two games more") << file << promoted + more + more << int(Completes);
        QTest::newRow("whole, a number line game more")
            << file << file + QByteArray::fromStdString(resultLine("15/12/2026", 2, 3, 12)) + "\r\n"
            << int(Completes);
        QTest::newRow("a new pupil's file")
            << QByteArray() << QByteArray("Ton niveau :\r\n1\r\nTes résultats :\r\n") << int(Completes);
        QTest::newRow("cut inside the last line") << file << promoted + more.left(20) << int(SetAside);
        QTest::newRow("cut inside a game") << file << file + more.left(20) << int(SetAside);
        QTest::newRow("cut before its line end") << file << promoted + more.chopped(2) << int(SetAside);
        QTest::newRow("empty") << file << QByteArray() << int(Removed);
        QTest::newRow("the same file") << file << file << int(Removed);
        QTest::newRow("cut inside a game the file holds") << file + more << file + more.left(20) << int(Removed);
        QTest::newRow("cut inside the header") << file << QByteArray("Ton niv") << int(Removed);
        QTest::newRow("an older copy") << promoted + more << file << int(Removed);
        QTest::newRow("another history") << file << "Ton niveau :\r\n2\r\nTes résultats :\r\n" + more + more
                                         << int(SetAside);
        QTest::newRow("a lower level") << promoted << file + more << int(SetAside);
        QTest::newRow("a higher level, nothing more") << file << promoted << int(SetAside);
        QTest::newRow("a foreign line added") << file << file + "des notes\r\n" << int(SetAside);
        QTest::newRow("no level") << file << "Ton niveau :\r\ndeux\r\nTes résultats :\r\n" + more << int(SetAside);
        QTest::newRow("no file, a cut copy") << QByteArray() << QByteArray("Ton niveau :\r\n1") << int(SetAside);
    }
    void temporaryCopies()
    {
        QFETCH(QByteArray, current);
        QFETCH(QByteArray, temporary);
        QFETCH(int, outcome);
        const std::optional<std::string> onDisk
            = current.isEmpty() ? std::nullopt : std::optional<std::string>(current.toStdString());
        QCOMPARE(pupils::completesSave(temporary.toStdString(), onDisk), outcome == Completes);
        QCOMPARE(outcome != Completes && pupils::isHeldIn(temporary.toStdString(), onDisk), outcome == Removed);

        // On disk: completed in place, removed, or set aside where the listing never shows it
        // as a pupil.
        if (onDisk)
            put(folder_ + "Alice", *onDisk);
        put(pupils::temporaryPath(folder_, "Alice"), temporary.toStdString());
        pupils::resolveInterruptedSaves(folder_, lock_);
        QVERIFY(!exists(pupils::temporaryPath(folder_, "Alice")));
        if (onDisk || outcome == Completes)
            QCOMPARE(readAll(folder_ + "Alice"), outcome == Completes ? temporary.toStdString() : *onDisk);
        QCOMPARE(exists(folder_ + ".~Alice.interrompu"), outcome == SetAside);
        const pupils::Listing listing = pupils::listDirectory(folder_);
        QCOMPARE(listing.pupils.size(), std::size_t(onDisk || outcome == Completes ? 1 : 0));
        QCOMPARE(listing.setAside,
                 outcome == SetAside ? std::vector<std::string>{".~Alice.interrompu"} : std::vector<std::string>{});
    }

    // Copies set aside by earlier start-ups go at the next one once the file holds their games
    // (another computer saved them since); the others stay, each under a name of its own.
    void setAsideCopiesTidied()
    {
        const std::string file = header + "1\r\nTes résultats :\r\n";
        const std::string game = gameLine(1, 4) + "\r\n";
        put(folder_ + "Alice", file);
        put(pupils::temporaryPath(folder_, "Alice"), file + game + "des no");
        pupils::resolveInterruptedSave(folder_, "Alice");
        put(pupils::temporaryPath(folder_, "Alice"), file + game + gameLine(1, 9));
        pupils::resolveInterruptedSave(folder_, "Alice");
        put(folder_ + ".~Bob.interrompu7", "Ton niveau :\r\n3\r\n");
        QCOMPARE(pupils::listDirectory(folder_).setAside,
                 std::vector<std::string>({".~Alice.interrompu", ".~Alice.interrompu2", ".~Bob.interrompu7"}));

        pupils::resolveInterruptedSaves(folder_, lock_);
        QCOMPARE(pupils::listDirectory(folder_).setAside.size(), std::size_t(3)); // nothing held yet

        put(folder_ + "Alice", header + "2\r\nTes résultats :\r\n" + game + gameLine(1, 9) + "\r\n");
        pupils::resolveInterruptedSaves(folder_, lock_);
        QCOMPARE(pupils::listDirectory(folder_).setAside,
                 std::vector<std::string>({".~Alice.interrompu", ".~Bob.interrompu7"}));
    }

    // Links in the folder are no pupils, wherever they point, and are never written through.
    void linksAreNoPupils_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("to a pupil of the folder") << "Alice";
        QTest::newRow("out of the folder") << "../../dehors";
        QTest::newRow("dangling") << "../nulle-part";
    }
    void linksAreNoPupils()
    {
        QFETCH(QString, target);
        const std::string outside = root_.path().toStdString() + "/dehors";
        put(outside, header + "7\r\nTes résultats :\r\n");
        put(folder_ + "Alice", header + "1\r\nTes résultats :\r\n");
        QVERIFY(QFile::link(target, QString::fromStdString(folder_ + "Lien")));

        const pupils::Listing listing = pupils::listDirectory(folder_);
        QCOMPARE(listing.pupils.size(), std::size_t(1));
        QCOMPARE(listing.pupils[0].name, std::string("Alice"));
        QVERIFY(listing.folders.empty());
        QCOMPARE(pupils::registration(folder_, "Lien", "invite"), pupils::Registration::Taken);

        // A pupil whose file became a link since it was loaded: the save refuses it.
        pupils::Session session;
        session.folder = folder_;
        session.name = "Lien";
        session.lines = {"Ton niveau :", "1", "Tes résultats :"};
        pupils::keepForRecording(session, pupils::gameResult(1, 1, 12, "15/12/2026"));
        QVERIFY_THROWS_EXCEPTION(pupils::PupilError, pupils::recordWaiting(session, writer_, lock_));
        QCOMPARE(writer_.writes, 0);
        QCOMPARE(session.waiting.size(), std::size_t(1));
        QCOMPARE(readAll(outside), header + "7\r\nTes résultats :\r\n");
        QVERIFY(QFileInfo(QString::fromStdString(folder_ + "Lien")).isSymLink());
    }

    // A name copied from an older Windows computer: shown in its code page, loaded and saved
    // by its bytes, and never registered a second time under its shown text.
    void windowsFileName()
    {
        const std::string zoe = "Zo\xE9";
        put(folder_ + zoe, header + "3\r\nTes résultats :\r\n");
        const pupils::Listing listing = pupils::listDirectory(folder_);
        QCOMPARE(listing.pupils.size(), std::size_t(1));
        QCOMPARE(listing.pupils[0].shown, std::string("Zoé"));
        QCOMPARE(listing.fileName("Zoé"), zoe);
        QCOMPARE(pupils::registration(folder_, "Zoé", "invite"), pupils::Registration::Taken);

        pupils::Session session = loaded(listing.fileName("Zoé"));
        pupils::keepForRecording(session, pupils::gameResult(3, 1, 10, "15/12/2026"));
        QVERIFY(pupils::recordWaiting(session, writer_, lock_));
        QCOMPARE(readAll(folder_ + zoe), header + "4\r\nTes résultats :\r\n" + gameLine(3, 10) + "\r\n");
        QCOMPARE(pupils::listDirectory(folder_).pupils.size(), std::size_t(1));
    }

    void shownNames_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("UTF-8 as it is") << QByteArray("Zoé") << "Zoé";
        QTest::newRow("Latin-1 letter") << QByteArray("Zo\xE9") << "Zoé";
        QTest::newRow("Windows-1252 quote") << QByteArray("L\x92"
                                                          "ami")
                                            << "L’ami";
        QTest::newRow("undefined byte") << QByteArray("A\x81") << "A\uFFFD";
        QTest::newRow("overlong UTF-8") << QByteArray("\xC0\xAF") << "À¯";
    }
    void shownNames()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, shown);
        QCOMPARE(QString::fromStdString(pupils::shownName(name.toStdString())), shown);
    }

    // Work files, files or folders, are never pupils nor folders of the class, and no pupil may
    // take their names; named pipes and devices are never pupils either.
    void workFilesAreNoPupils()
    {
        put(folder_ + "Alice", header + "1\r\nTes résultats :\r\n");
        put(pupils::lockPath(folder_, "Alice"), "1\n");
        put(pupils::temporaryPath(folder_, "Alice"), header);
        put(folder_ + ".~Alice.interrompu", "");
        QVERIFY(QDir().mkpath(QString::fromStdString(folder_ + ".~journal")));
        put(folder_ + ".~journal/Alice", "journal");
        QCOMPARE(::mkfifo((folder_ + "Tube").c_str(), 0600), 0);
        const pupils::Listing listing = pupils::listDirectory(folder_);
        QCOMPARE(listing.pupils.size(), std::size_t(1));
        QCOMPARE(listing.pupils[0].name, std::string("Alice"));
        QVERIFY(listing.folders.empty());
        QCOMPARE(listing.setAside, std::vector<std::string>{".~Alice.interrompu"});
        QCOMPARE(pupils::registration(folder_, ".~Bob.tmp", "invite"), pupils::Registration::Unusable);
        QCOMPARE(pupils::pupilOfTemporary(".~Alice.tmp"), std::string("Alice"));
        QCOMPARE(pupils::pupilOfTemporary("Alice.tmp"), std::string());
    }

    // A file far larger than any pupil's is refused before it is read.
    void aHugeFileIsNotRead()
    {
        QFile huge(QString::fromStdString(folder_ + "Géant"));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        QVERIFY(huge.resize(pupils::largestPupilFile + 1)); // sparse: nothing is written
        huge.close();
        const QByteArray message = [&] {
            try {
                pupils::loadPupil(folder_, "Géant", lock_);
            } catch (const pupils::PupilError &error) {
                return QByteArray(error.what());
            }
            return QByteArray();
        }();
        QCOMPARE(message,
                 "Le fichier de l'élève « Géant » est trop gros pour un fichier d'élève (16 777 217 octets, au plus "
                 "16 777 216 octets) : il "
                 "n'est pas lu.");
    }

    void frenchCauses_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("creating");
        QTest::addColumn<QString>("cause");
        QTest::newRow("full") << ENOSPC << false << "le disque est plein";
        QTest::newRow("quota") << EDQUOT << false << "le disque est plein";
        QTest::newRow("refused") << EACCES << false << "accès refusé";
        QTest::newRow("folder refused") << EACCES << true << "dossier en lecture seule";
        QTest::newRow("read-only mount") << EROFS << false << "dossier en lecture seule";
        QTest::newRow("missing") << ENOENT << false << "fichier introuvable";
        QTest::newRow("name too long") << ENAMETOOLONG << true << "le nom du fichier est trop long pour ce dossier";
    }
    void frenchCauses()
    {
        QFETCH(int, error);
        QFETCH(bool, creating);
        QFETCH(QString, cause);
        const QString text = QString::fromStdString(pupils::fileErrorText(error, creating));
        QVERIFY2(text.startsWith(cause + " (détail du système : "), qPrintable(text));
    }
};

QTEST_APPLESS_MAIN(SavingTest)
#include "saving_test.moc"

// The journal of games: its line read and written back, a journal read whole, and an entry
// recorded through the lock and the atomic writer, beside the pupil files but out of sight.

#include "coretest.h"

#include "pupils/journal.h"
#include "pupils/journalagreement.h"
#include "pupils/pupilerror.h"
#include "pupils/pupilpath.h"

#include <QStringList>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace std::chrono;
using pupils::JournalEntry;

JournalEntry entry(int day, int points, JournalEntry::End end = JournalEntry::End::TimeUp)
{
    return {local_days(2026y / December / day) + 10h + 32min + 5s, 3, 1, points, seconds(180), end};
}

std::string readAll(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Writes in one go, or fails with the cause set; remembers nothing else.
class DiskWriter : public pupils::FileWriter
{
public:
    std::optional<std::string> failure;

    std::optional<std::string> replace(const std::string &path, std::string_view contents) override
    {
        if (failure)
            return failure;
        std::ofstream(path, std::ios::binary) << contents;
        return std::nullopt;
    }
};

// A lock that is always free and, as the real one, makes the folder it locks in; it notes
// what it was asked to lock.
class FolderMakingLock : public pupils::FileLock
{
public:
    std::string folder;
    std::string name;
    bool reading = true;

    std::optional<std::string> whileLocked(const std::string &lockedFolder, const std::string &lockedName,
                                           bool forReading, const std::function<void()> &work) override
    {
        folder = lockedFolder;
        name = lockedName;
        reading = forReading;
        std::filesystem::create_directories(lockedFolder);
        work();
        return std::nullopt;
    }
};

} // namespace

class JournalTest : public QObject
{
    Q_OBJECT

private slots:
    void lineWrittenAndReadBack_data()
    {
        QTest::addColumn<int>("activity");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("leftEarly");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("no point, time up") << 1 << 0 << false << QByteArray("2026-12-15T10:32:05;3;1;0;180;terminee");
        QTest::newRow("promoted") << 1 << 12 << false << QByteArray("2026-12-15T10:32:05;3;1;12;180;terminee");
        QTest::newRow("left early") << 1 << 2 << true << QByteArray("2026-12-15T10:32:05;3;1;2;180;quittee");
        QTest::newRow("number line") << 3 << 10 << false << QByteArray("2026-12-15T10:32:05;3;3;10;180;terminee");
        QTest::newRow("equal fractions") << 4 << 1 << true << QByteArray("2026-12-15T10:32:05;3;4;1;180;quittee");
    }

    void lineWrittenAndReadBack()
    {
        QFETCH(int, activity);
        QFETCH(int, points);
        QFETCH(bool, leftEarly);
        QFETCH(QByteArray, line);
        JournalEntry game = entry(15, points, leftEarly ? JournalEntry::End::LeftEarly : JournalEntry::End::TimeUp);
        game.activity = activity;
        QCOMPARE(QByteArray::fromStdString(pupils::journalLine(game)), line);
        QVERIFY(pupils::parseJournalLine(line.toStdString()) == game);
    }

    void lineRefused_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("cut short") << QByteArray("2026-12-15T10:32:05;3;1;0;18");
        QTest::newRow("no day 31 in November") << QByteArray("2026-11-31T10:32:05;3;1;0;180;terminee");
        QTest::newRow("hour 24") << QByteArray("2026-12-15T24:00:00;3;1;0;180;terminee");
        QTest::newRow("negative points") << QByteArray("2026-12-15T10:32:05;3;1;-1;180;terminee");
        QTest::newRow("activity 0") << QByteArray("2026-12-15T10:32:05;3;0;0;180;terminee");
        QTest::newRow("activity no row records") << QByteArray("2026-12-15T10:32:05;3;6;0;180;terminee");
        QTest::newRow("unknown ending") << QByteArray("2026-12-15T10:32:05;3;1;0;180;perdue");
        QTest::newRow("field too many") << QByteArray("2026-12-15T10:32:05;3;1;0;180;terminee;x");
        QTest::newRow("number with text") << QByteArray("2026-12-15T10:32:05;3;1;7pts;180;terminee");
    }

    void lineRefused()
    {
        QFETCH(QByteArray, line);
        QVERIFY(!pupils::parseJournalLine(line.toStdString()));
    }

    void journalRead()
    {
        const pupils::Journal journal = pupils::readJournal(pupils::journalLine(entry(1, 4)) + "\r\n\n2026-12-0" + "\n"
                                                            + pupils::journalLine(entry(2, 0)));
        QCOMPARE(journal.entries.size(), std::size_t(2));
        QCOMPARE(journal.entries[1].points, 0);
        QCOMPARE(journal.unreadableLines, std::size_t(1));
    }

    void recordedInItsHiddenFolder()
    {
        QTemporaryDir dir;
        const std::string classFolder = dir.path().toStdString() + "/CM1/";
        std::filesystem::create_directories(classFolder);
        DiskWriter writer;
        FolderMakingLock lock;
        pupils::recordInJournal(writer, lock, classFolder, "Éloïse", entry(14, 0));
        pupils::recordInJournal(writer, lock, classFolder, "Éloïse", entry(15, 11));
        QCOMPARE(lock.folder, classFolder + ".~journal/");
        QCOMPARE(lock.name, std::string("Éloïse"));
        QVERIFY(!lock.reading);
        const std::string path = classFolder + ".~journal/Éloïse";
        QCOMPARE(QByteArray::fromStdString(readAll(path)),
                 QByteArray::fromStdString(pupils::journalLine(entry(14, 0)) + "\n" + pupils::journalLine(entry(15, 11))
                                           + "\n"));
        // A journal whose last line was cut keeps it, and the new entry starts a line of its own.
        std::ofstream(path, std::ios::binary | std::ios::app) << "2026-12-1";
        pupils::recordInJournal(writer, lock, classFolder, "Éloïse", entry(16, 3));
        QCOMPARE(pupils::readJournal(readAll(path)).entries.size(), std::size_t(3));
        QCOMPARE(pupils::readJournal(readAll(path)).unreadableLines, std::size_t(1));
    }

    void failureLeavesTheJournalAsItWas()
    {
        QTemporaryDir dir;
        const std::string classFolder = dir.path().toStdString() + "/";
        DiskWriter writer;
        FolderMakingLock lock;
        pupils::recordInJournal(writer, lock, classFolder, "Léo", entry(14, 5));
        const std::string before = readAll(classFolder + ".~journal/Léo");
        writer.failure = "le disque est plein";
        const QByteArray error
            = pupilErrorOf([&] { pupils::recordInJournal(writer, lock, classFolder, "Léo", entry(15, 6)); });
        QCOMPARE(error, QByteArray("Le journal de « Léo » n'a pas pu être écrit : le disque est plein"));
        QCOMPARE(readAll(classFolder + ".~journal/Léo"), before);
        // A name that would lead out of the journal's folder is refused before anything is written.
        QVERIFY(!pupilErrorOf([&] {
                     pupils::recordInJournal(writer, lock, classFolder, "../Léo", entry(15, 6));
                 }).isNull());
    }

    // What is not a regular file at the journal's name, put there by mistake or on purpose: the
    // entry is refused at once, nothing waits on a pipe, nothing is read or written through a link.
    void notAFileAtTheJournalsName_data()
    {
        QTest::addColumn<QByteArray>("kind");
        QTest::newRow("named pipe") << QByteArray("pipe");
        QTest::newRow("link to a device") << QByteArray("/dev/zero");
        QTest::newRow("link to a file outside") << QByteArray("outside");
    }
    void notAFileAtTheJournalsName()
    {
        QFETCH(QByteArray, kind);
        QTemporaryDir dir;
        const std::string classFolder = dir.path().toStdString() + "/";
        const std::string journal = classFolder + ".~journal/Léo";
        const std::string outside = classFolder + "ailleurs";
        std::filesystem::create_directories(classFolder + ".~journal");
        std::ofstream(outside) << "rien\n";
        if (kind == "pipe")
            QCOMPARE(::mkfifo(journal.c_str(), 0600), 0);
        else
            std::filesystem::create_symlink(kind == "outside" ? outside : kind.toStdString(), journal);
        ::alarm(5); // a read that blocks ends the test here rather than never
        DiskWriter writer;
        FolderMakingLock lock;
        const QByteArray error
            = pupilErrorOf([&] { pupils::recordInJournal(writer, lock, classFolder, "Léo", entry(15, 6)); });
        ::alarm(0);
        QCOMPARE(error,
                 QByteArray("Le journal de « Léo » n'est pas un fichier ordinaire (un dossier, un lien, un tube "
                            "ou un périphérique) : il n'est ni lu ni écrit."));
        QCOMPARE(readAll(outside), std::string("rien\n"));
    }

    // A pupil whose file's path is within the longest allowed, in a folder so deep that the
    // journal's path passes it: the journal is kept all the same.
    void aJournalPastTheLongestPupilPath()
    {
        QTemporaryDir dir;
        std::string classFolder = dir.path().toStdString() + "/";
        while (classFolder.size() < 248)
            classFolder += std::string(std::min<std::size_t>(60, 248 - classFolder.size()), 'd') + "/";
        const std::string name = "Léo";
        QVERIFY(!pupils::pathTooLong(classFolder, name));
        QVERIFY(pupils::pathTooLong(pupils::journalFolder(classFolder), name));
        std::filesystem::create_directories(classFolder);
        DiskWriter writer;
        FolderMakingLock lock;
        pupils::recordInJournal(writer, lock, classFolder, name, entry(15, 6));
        QCOMPARE(pupils::readJournal(readAll(pupils::journalFolder(classFolder) + name)).entries.size(),
                 std::size_t(1));
    }

    // The journal brought back to the pupil's file, which is the record of the games. A game's
    // line in the file: "15/12/2026 -> Niveau 3 - Fractionner une unité : 4 point(s)."; its entry:
    // the same day, level, activity and points.
    void agreeingWithThePupilsFile_data()
    {
        QTest::addColumn<QStringList>("journal");
        QTest::addColumn<QStringList>("file"); // result lines
        QTest::addColumn<QStringList>("agreeing"); // empty: they agree already
        const QString game4 = "15/12/2026 -> Niveau 3 - Fractionner une unité : 4 point(s).";
        const QString entry4 = "2026-12-15T10:32:05;3;1;4;180;terminee";
        const QString entry7 = "2026-12-15T10:40:00;3;1;7;180;quittee";
        const QString noPoint = "2026-12-15T10:50:00;3;1;0;180;terminee";
        QTest::newRow("agreeing") << QStringList{entry4, noPoint} << QStringList{game4} << QStringList();
        QTest::newRow("a game killed before its save")
            << QStringList{entry4, entry7} << QStringList{game4} << QStringList{entry4};
        QTest::newRow("a game saved, its entry not written (a full disk)")
            << QStringList{entry4} << QStringList{game4, "15/12/2026 -> Niveau 3 - Fractionner une unité : 7 point(s)."}
            << QStringList{entry4, "2026-12-15T00:00:00;3;1;7;0;terminee"};
        QTest::newRow("the same game twice, once in the journal")
            << QStringList{entry4} << QStringList{game4, game4}
            << QStringList{entry4, "2026-12-15T00:00:00;3;1;4;0;terminee"};
        QTest::newRow("games from before the journal")
            << QStringList{entry4} << QStringList{"14/12/2026 -> Niveau 2 - Fractionner une unité : 9 point(s).", game4}
            << QStringList();
        QTest::newRow("a game of another day")
            << QStringList{entry4} << QStringList{"16/12/2026 -> Niveau 3 - Fractionner une unité : 4 point(s)."}
            << QStringList{"2026-12-16T00:00:00;3;1;4;0;terminee"};
        QTest::newRow("a date that cannot be read stands for any day")
            << QStringList{entry4} << QStringList{"un jour -> Niveau 3 - Fractionner une unité : 4 point(s)."}
            << QStringList();
        QTest::newRow("games of no point and lines that are no entry stay")
            << QStringList{noPoint, "2026-12-1", entry7} << QStringList() << QStringList{noPoint, "2026-12-1"};
    }
    void agreeingWithThePupilsFile()
    {
        QFETCH(QStringList, journal);
        QFETCH(QStringList, file);
        QFETCH(QStringList, agreeing);
        const auto bytes = [](const QStringList &lines, const char *end) {
            std::string text;
            for (const QString &line : lines)
                text += line.toStdString() + end;
            return text;
        };
        const std::optional<std::string> made = pupils::agreeingJournal(
            bytes(journal, "\n"), "Ton niveau :\r\n3\r\nTes résultats :\r\n" + bytes(file, "\r\n"));
        QCOMPARE(made.has_value(), !agreeing.isEmpty());
        if (made)
            QCOMPARE(QString::fromStdString(*made), QString::fromStdString(bytes(agreeing, "\n")));
    }

    // At start-up, under the pupil's lock and the journal's: the journal written again where it
    // disagrees, the copy a killed journal write left removed.
    void reconciledAtStartUp()
    {
        QTemporaryDir dir;
        const std::string classFolder = dir.path().toStdString() + "/";
        const std::string journals = pupils::journalFolder(classFolder);
        std::filesystem::create_directories(journals);
        std::ofstream(classFolder + "Léo", std::ios::binary)
            << "Ton niveau :\r\n3\r\nTes résultats :\r\n15/12/2026 -> Niveau 3 - Fractionner une unité : 4 "
               "point(s).\r\n";
        std::ofstream(journals + "Léo", std::ios::binary)
            << "2026-12-15T10:32:05;3;1;4;180;terminee\n2026-12-15T10:40:00;3;1;7;180;quittee\n";
        std::ofstream(journals + ".~Léo.tmp", std::ios::binary) << "2026-12-15T10:3";
        FolderMakingLock lock;
        pupils::reconcileJournals(classFolder, lock);
        QCOMPARE(readAll(journals + "Léo"), std::string("2026-12-15T10:32:05;3;1;4;180;terminee\n"));
        QVERIFY(!std::filesystem::exists(journals + ".~Léo.tmp"));
        QCOMPARE(lock.name, std::string("Léo"));
        QCOMPARE(lock.folder, journals);
    }
};

QTEST_APPLESS_MAIN(JournalTest)
#include "journal_test.moc"

// The journal of games: its line read and written back, a journal read whole, and an entry
// recorded through the lock and the atomic writer, beside the pupil files but out of sight.

#include "coretest.h"

#include "pupils/journal.h"
#include "pupils/pupilerror.h"

#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using namespace std::chrono;
using pupils::JournalEntry;

// Checks the journal from a single line up to a file on disk. entry() builds games that differ
// only in day, points and ending, which keeps the expected texts predictable. The line and reading
// tests work on text in memory; the recording tests pass a DiskWriter and a FolderMakingLock to
// recordInJournal(), then read the file itself to see what was kept. The lock makes its folder
// before running the work, an order the writer depends on.
JournalEntry entry(int day, int points, JournalEntry::End end = JournalEntry::End::TimeUp)
{
    // For example, entry(15, 0) is written as 2026-12-15T10:32:05;3;1;0;180;terminee, where the 1
    // is the activity and 180 the seconds.
    return {local_days(2026y / December / day) + 10h + 32min + 5s, 3, 1, points, seconds(180), end};
}

std::string readAll(const std::string &path)
{
    // Binary mode keeps the line ends exactly as they are on disk, since the tests compare them
    // too.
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
        // The failure returns before the file is opened, because opening it for writing would
        // already empty it.
        if (failure)
            return failure;
        // Opening truncates the file, so the contents given must be the whole journal, earlier
        // entries included.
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
    // Starts as true, so that finding false afterwards shows that a call asked for writing.
    bool reading = true;

    std::optional<std::string> whileLocked(const std::string &lockedFolder, const std::string &lockedName,
                                           bool forReading, const std::function<void()> &work) override
    {
        folder = lockedFolder;
        name = lockedName;
        reading = forReading;
        // An ofstream creates no missing folder, so this one has to exist before the work writes
        // into it.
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
        // entry() fixes the activity at 1; the row's own value replaces it before either direction
        // is checked.
        game.activity = activity;
        QCOMPARE(QByteArray::fromStdString(pupils::journalLine(game)), line);
        // A refused line yields no entry and so compares unequal, which makes a failed parse fail
        // here as well.
        QVERIFY(pupils::parseJournalLine(line.toStdString()) == game);
    }

    // Each row spoils an otherwise good line in one way, so a row that fails points to the rule
    // that no longer holds.
    void lineRefused_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("cut short") << QByteArray("2026-12-15T10:32:05;3;1;0;18");
        // The month and the day are each within their usual range; only the length of November
        // rules the date out.
        QTest::newRow("no day 31 in November") << QByteArray("2026-11-31T10:32:05;3;1;0;180;terminee");
        QTest::newRow("hour 24") << QByteArray("2026-12-15T24:00:00;3;1;0;180;terminee");
        QTest::newRow("negative points") << QByteArray("2026-12-15T10:32:05;3;1;-1;180;terminee");
        QTest::newRow("activity 0") << QByteArray("2026-12-15T10:32:05;3;0;0;180;terminee");
        QTest::newRow("activity no row records") << QByteArray("2026-12-15T10:32:05;3;6;0;180;terminee");
        QTest::newRow("unknown ending") << QByteArray("2026-12-15T10:32:05;3;1;0;180;perdue");
        QTest::newRow("field too many") << QByteArray("2026-12-15T10:32:05;3;1;0;180;terminee;x");
        // The field begins with a valid 7, so reading digits up to the first letter is not enough:
        // the whole field must be a number.
        QTest::newRow("number with text") << QByteArray("2026-12-15T10:32:05;3;1;7pts;180;terminee");
    }

    void lineRefused()
    {
        QFETCH(QByteArray, line);
        QVERIFY(!pupils::parseJournalLine(line.toStdString()));
    }

    void journalRead()
    {
        // Four lines: a good one ending in \r\n, an empty one, a cut one, and a good one with no
        // line end. Two entries and one unreadable line are expected, so the empty line counts as
        // neither.
        const pupils::Journal journal = pupils::readJournal(pupils::journalLine(entry(1, 4)) + "\r\n\n2026-12-0" + "\n"
                                                            + pupils::journalLine(entry(2, 0)));
        QCOMPARE(journal.entries.size(), std::size_t(2));
        // The second entry is the one after the cut line: reading goes on past it and keeps the
        // file's order.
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
        // The lock is taken in the journal's own folder, not in the class folder, under the
        // pupil's plain name.
        QCOMPARE(lock.folder, classFolder + ".~journal/");
        QCOMPARE(lock.name, std::string("Éloïse"));
        QVERIFY(!lock.reading);
        const std::string path = classFolder + ".~journal/Éloïse";
        // Both games are there although the writer replaces the file each time, so the second
        // recording carried the first one over. Each entry ends with a single \n.
        QCOMPARE(QByteArray::fromStdString(readAll(path)),
                 QByteArray::fromStdString(pupils::journalLine(entry(14, 0)) + "\n" + pupils::journalLine(entry(15, 11))
                                           + "\n"));
        // A journal whose last line was cut keeps it, and the new entry starts a line of its own.
        std::ofstream(path, std::ios::binary | std::ios::app) << "2026-12-1";
        // Joined straight onto the cut text, this entry would be lost in one unreadable line. On
        // its own line it makes three entries, for days 14, 15 and 16, with the cut text as the
        // one unreadable line.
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
        // Set only after the first recording succeeded, so that there is a journal on disk to
        // compare with.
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
};

QTEST_APPLESS_MAIN(JournalTest)
#include "journal_test.moc"

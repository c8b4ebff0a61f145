// Opening a class folder in the teacher's view: a class of 30 pupils with 200 games each and
// a school of 1,000 pupils with 500 games each, without and with the journal of every game
// (a third of them of 0 points, which only the journal keeps), each against the plain read of
// the same files' bytes. "read" is the reading and the table's figures; "open" is the shown window from the
// request to the table on screen, its reading off the GUI thread; "stall" is the longest time
// the GUI thread answered no event meanwhile. "long_pupil_stall" is the longest time the GUI
// thread answers no event while the page of a pupil whose file is 16 MiB (about 260,000 games)
// opens, and while another pupil's save is read again with that page open: against 100 ms, the
// most a window may take to answer.

#include "figures.h"
#include "suites.h"

#include "classview/classmodel.h"
#include "classview/classreading.h"
#include "classview/classwindow.h"
#include "pupils/journal.h"
#include "pupils/regularfile.h"
#include "pupils/resultline.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

constexpr int rounds = 5;

template<class Work>
double bestOf(int runs, Work &&work)
{
    Samples times;
    for (int i = 0; i < runs; ++i)
        times.add(millisecondsOf(work));
    return times.min();
}

// Pupils' files as the game writes them: games over the last months, promotions now and then.
bool writeClass(const QString &folder, int pupils, int games, bool journal)
{
    const std::string journals = pupils::journalFolder(folder.toStdString());
    if (!QDir().mkpath(folder) || (journal && !QDir().mkpath(QString::fromStdString(journals))))
        return false;
    for (int pupil = 0; pupil < pupils; ++pupil) {
        std::string text = "Ton niveau :\r\n1\r\nTes résultats :\r\n";
        std::string journalText;
        int level = 1;
        for (int game = 0; game < games; ++game) {
            const int points = (pupil * 7 + game * 13) % 15;
            const int day = 1 + game % 28;
            const int month = 1 + (game / 28) % 12;
            char date[16];
            std::snprintf(date, sizeof date, "%02d/%02d/2026", day, month);
            const int played = journal && game % 3 == 0 ? 0 : points;
            // The pupil file keeps the games with points, as the game writes it.
            if (!journal || played > 0)
                text += resultLine(date, std::min(level, 10), level > 5 ? 2 : 1, played) + "\r\n";
            const std::chrono::local_days playedOn(std::chrono::year(2026) / month / day);
            journalText
                += pupils::journalLine({playedOn + std::chrono::hours(10), std::min(level, 10), level > 5 ? 2 : 1,
                                        played, std::chrono::seconds(300), pupils::JournalEntry::End::TimeUp})
                + "\n";
            if (played >= 10)
                ++level;
        }
        const std::string name = QStringLiteral("Eleve%1").arg(pupil, 4, 10, QLatin1Char('0')).toStdString();
        std::ofstream file(folder.toStdString() + name, std::ios::binary);
        file << text;
        if (!file)
            return false;
        if (journal)
            std::ofstream(journals + name, std::ios::binary) << journalText;
    }
    return true;
}

// The floor: every file of the folder read into memory, nothing more.
qint64 readBytes(const QString &folder)
{
    qint64 total = 0;
    const QFileInfoList infos = QDir(folder).entryInfoList(QDir::Files);
    for (const QFileInfo &info : infos) {
        QFile file(info.filePath());
        if (file.open(QIODevice::ReadOnly))
            total += file.readAll().size();
    }
    return total;
}

struct Opening
{
    double milliseconds = -1;
    double longestStall = -1;
    int pupils = 0;
};

// The window opening the folder, with a timer that notes how long the GUI thread goes unanswered.
Opening openInWindow(const QString &folder)
{
    ClassWindow window;
    window.show();
    QEventLoop loop;
    QObject::connect(&window, &ClassWindow::readingShown, &loop, &QEventLoop::quit);
    QTimer tick;
    tick.setInterval(0);
    QElapsedTimer sinceTick;
    double longest = 0;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longest = std::max(longest, sinceTick.nsecsElapsed() / 1e6);
        sinceTick.restart();
    });
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    sinceTick.start();
    tick.start();
    window.openFolder(folder);
    loop.exec();
    Opening opening;
    opening.milliseconds = clock.nsecsElapsed() / 1e6;
    opening.longestStall = std::max(longest, sinceTick.nsecsElapsed() / 1e6);
    opening.pupils = window.model().rowCount();
    return opening;
}

void benchClass(const QString &name, int pupils, int games, bool journal = false)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/classe/");
    if (!dir.isValid() || !writeClass(folder, pupils, games, journal))
        throw BenchError("classview: the class " + name.toStdString() + " could not be written");
    qint64 bytes = 0;
    const double floor = bestOf(rounds, [&] {
        bytes = readBytes(folder) + readBytes(QString::fromStdString(pupils::journalFolder(folder.toStdString())));
    });
    int rows = 0;
    const double read = bestOf(rounds, [&] {
        ClassModel model;
        model.setReading(readClassFolder(folder), QDate::currentDate());
        rows = model.rowCount();
    });
    Opening best;
    for (int i = 0; i < rounds; ++i) {
        const Opening opening = openInWindow(folder);
        if (best.milliseconds < 0 || opening.milliseconds < best.milliseconds)
            best = opening;
    }
    if (rows != pupils || best.pupils != pupils || bytes == 0)
        throw BenchError("classview: " + name.toStdString() + " showed " + std::to_string(rows) + " and "
                         + std::to_string(best.pupils) + " pupils of " + std::to_string(pupils));
    const std::string prefix = "classview_" + name.toStdString();
    printFigure(prefix + "_read", read, "ms", floor);
    printFigure(prefix + "_open", best.milliseconds, "ms", floor);
    printFigure(prefix + "_stall", best.longestStall, "ms", floor);
}

// One pupil whose file is just under the largest a pupil file may be, and another who saves.
void benchLongHistory()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/classe/");
    if (!dir.isValid() || !QDir().mkpath(folder))
        throw BenchError("classview: the long history could not be written");
    std::string text = "Ton niveau :\r\n4\r\nTes résultats :\r\n";
    for (int game = 0; text.size() < std::size_t(pupils::largestPupilFile) - 200; ++game) {
        char date[16];
        std::snprintf(date, sizeof date, "%02d/%02d/2026", 1 + game % 28, 1 + (game / 28) % 12);
        text += resultLine(date, 1 + game % 10, 1 + game % 5, (game * 7) % 16) + "\r\n";
    }
    std::ofstream(folder.toStdString() + "Long", std::ios::binary) << text;
    std::ofstream(folder.toStdString() + "Autre", std::ios::binary) << "Ton niveau :\r\n1\r\nTes résultats :\r\n";
    ClassWindow window;
    window.resize(1000, 680);
    window.show();
    QEventLoop loop;
    QObject::connect(&window, &ClassWindow::readingShown, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    window.openFolder(folder);
    loop.exec();
    QTimer tick;
    tick.setInterval(0);
    QElapsedTimer sinceTick;
    double longest = 0;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longest = std::max(longest, sinceTick.nsecsElapsed() / 1e6);
        sinceTick.restart();
    });
    sinceTick.start();
    tick.start();
    QTimer::singleShot(0, &window, [&] { window.openPupil(QStringLiteral("Long")); });
    QTimer::singleShot(500, [&] {
        std::ofstream(folder.toStdString() + "Autre", std::ios::binary)
            << "Ton niveau :\r\n1\r\nTes résultats :\r\n" << resultLine("14/12/2026", 1, 1, 4) << "\r\n";
    });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec(); // until the save is shown
    longest = std::max(longest, sinceTick.nsecsElapsed() / 1e6);
    if (window.model().rowCount() != 2)
        throw BenchError("classview: the long history's class was not shown");
    printFigure("classview_long_pupil_stall", longest, "ms", 100);
}

} // namespace

void benchClassView()
{
    benchLongHistory();
    benchClass(QStringLiteral("30x200"), 30, 200);
    benchClass(QStringLiteral("1000x500"), 1000, 500);
    benchClass(QStringLiteral("1000x500_journal"), 1000, 500, true);
}

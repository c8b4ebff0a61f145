// Start-up to the first frame shown, and wake-ups of a window left open. The game's window is
// compared with two floors built with plain Qt: an empty frameless window of the same size,
// and the same window with one line of text (the cost of a first font). Each run is a fresh
// process started by absolute path; the clock runs from just before the start to the end of
// the child's first frame (paint and flush), read on the monotonic clock the processes share.

#include "child.h"
#include "figures.h"
#include "firstframe.h"
#include "suites.h"

#include "shell/form1.h"
#include "shell/form2.h"
#include "toolkit/application.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QSocketNotifier>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

namespace {

constexpr int startupRuns = 21;
constexpr int idleSeconds = 6;

const char *const floorKinds[] = {"empty", "text"};

// The floors: plain Qt, the size of the game's window, without a frame.
std::unique_ptr<QWidget> floorWindow(const char *kind)
{
    auto window = std::make_unique<QWidget>();
    window->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window->resize(1064, 688);
    if (std::strcmp(kind, "text") == 0) {
        auto *line = new QLabel(QStringLiteral("Travail sur le fractionnement. La consigne : ..."), window.get());
        line->move(35, 19);
    }
    return window;
}

qint64 cpuNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// Writes "<monotonic ns> <process cpu ns>" once the first frame is shown; a child timed for
// start-up then quits, a child watched while idle waits until its input is closed.
int runWindow(QWidget &window, bool untilInputCloses)
{
    FirstFrame frame(&window, [untilInputCloses] {
        std::printf("%lld %lld\n", static_cast<long long>(nowInNanoseconds()),
                    static_cast<long long>(cpuNanoseconds()));
        std::fflush(stdout);
        if (!untilInputCloses)
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    });
    std::unique_ptr<QSocketNotifier> input;
    if (untilInputCloses) {
        input = std::make_unique<QSocketNotifier>(0, QSocketNotifier::Read);
        QObject::connect(input.get(), &QSocketNotifier::activated, [] { QCoreApplication::quit(); });
    }
    window.show();
    return QApplication::exec();
}

int gameChild(int argc, char **argv, bool idle)
{
    toolkit::Application application(argc, argv);
    application.setIcon(":/resources/icon.svg");
    application.setName("Fractions", "org.fractions.Fractions");
    TForm1 form1;
    TForm2 form2;
    form1.centreOnScreen();
    return runWindow(*form1.widget(), idle);
}

int floorChild(int argc, char **argv, const char *kind, bool idle)
{
    QApplication application(argc, argv);
    auto window = floorWindow(kind);
    return runWindow(*window, idle);
}

struct FrameTimes
{
    double wallMs, cpuMs;
};

FrameTimes timeStartup(const char *kind)
{
    Child child(QStringLiteral("--startup-child"), {QString::fromLatin1(kind)});
    const QList<QByteArray> fields = child.readLine().split(' ');
    child.finish();
    bool wallOk = false, cpuOk = false;
    const qint64 shownAt = fields.value(0).toLongLong(&wallOk);
    const qint64 cpu = fields.value(1).toLongLong(&cpuOk);
    if (fields.size() != 2 || !wallOk || !cpuOk)
        throw BenchError(std::string("start-up of ") + kind + ": no time of the first frame");
    const double wall = std::chrono::duration<double, std::milli>(fromNanoseconds(shownAt) - child.started()).count();
    if (wall <= 0 || cpu <= 0)
        throw BenchError(std::string("start-up of ") + kind + ": times out of order");
    return {wall, double(cpu) / 1e6};
}

// Voluntary context switches of every thread of a process: each is a thread going to sleep,
// so that between two readings they count its wake-ups.
long wakeUps(qint64 pid)
{
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    const QStringList threads = tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (threads.isEmpty())
        throw BenchError("cannot read the threads of a child");
    long total = 0;
    for (const QString &thread : threads) {
        std::ifstream status(tasks.filePath(thread + QStringLiteral("/status")).toStdString());
        std::string line;
        while (std::getline(status, line))
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0)
                total += std::stol(line.substr(24));
    }
    return total;
}

} // namespace

int startupChild(int argc, char **argv)
{
    const char *kind = argv[2];
    const bool idle = std::strcmp(argv[1], "--idle-child") == 0;
    if (std::strcmp(kind, "game") == 0)
        return gameChild(argc, argv, idle);
    for (const char *floor : floorKinds)
        if (std::strcmp(kind, floor) == 0)
            return floorChild(argc, argv, kind, idle);
    std::fprintf(stderr, "unknown window %s\n", kind);
    return 2;
}

void benchStartup()
{
    timeStartup("empty"); // the first run of each warms the disk caches
    timeStartup("text");
    timeStartup("game");
    Samples wall[3], cpu[3];
    // Runs in turn, so that a change of load on the machine falls on all three alike.
    for (int run = 0; run < startupRuns; ++run) {
        int i = 0;
        for (const char *kind : {"empty", "text", "game"}) {
            const FrameTimes times = timeStartup(kind);
            wall[i].add(times.wallMs);
            cpu[i].add(times.cpuMs);
            ++i;
        }
    }
    // Wall time from the start of the process, then the child's own processor time.
    for (const auto &[clock, times] : {std::pair{"startup", wall}, std::pair{"startup_cpu", cpu}}) {
        const std::string name = clock;
        printSpread(name + "_empty_floor", times[0], "ms", times[0]);
        printSpread(name + "_text_floor", times[1], "ms", times[0]);
        printSpread(name + "_game", times[2], "ms", times[0]);
        printSpread(name + "_game_vs_text", times[2], "ms", times[1]);
    }
}

// The game's window and the empty window are left open side by side after their first
// frame; their threads' wake-ups are counted over the same seconds.
void benchIdle()
{
    Child game(QStringLiteral("--idle-child"), {QStringLiteral("game")});
    Child empty(QStringLiteral("--idle-child"), {QStringLiteral("empty")});
    game.readLine();
    empty.readLine();
    std::this_thread::sleep_for(std::chrono::seconds(1)); // what follows the first frame settles
    const long gameBefore = wakeUps(game.pid()), emptyBefore = wakeUps(empty.pid());
    std::this_thread::sleep_for(std::chrono::seconds(idleSeconds));
    const long gameWakes = wakeUps(game.pid()) - gameBefore;
    const long emptyWakes = wakeUps(empty.pid()) - emptyBefore;
    game.closeInput();
    empty.closeInput();
    game.finish();
    empty.finish();
    // Counted per minute; the floor is at least one wake-up over the seconds watched, the
    // least that can be told apart from none.
    constexpr double perMinute = 60.0 / idleSeconds;
    const double floor = double(std::max(emptyWakes, 1L)) * perMinute;
    printFigure("idle_wakeups_empty_floor", double(emptyWakes) * perMinute, "per_min", floor);
    printFigure("idle_wakeups_game", double(gameWakes) * perMinute, "per_min", floor);
}

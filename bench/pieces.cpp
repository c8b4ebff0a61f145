// Memory per piece of the game's main window holding a large board, against the game's core
// alone holding the same board. Each figure is the peak memory of a fresh process holding the
// board minus that of one doing the same with no strip, divided by the pieces held.

#include "child.h"
#include "coreboard.h"
#include "figures.h"
#include "showngame.h"
#include "suites.h"

#include "shell/form1.h"
#include "toolkit/application.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

constexpr int strips = 999;
constexpr int piecesHeld = strips * (1 + 11 + 11 * 11); // every strip cut in 11, then every part

long peakResidentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

// The peak memory of a child process: `which` holds the board ("window" or "core"), of
// `stripCount` strips cut twice in 11.
long peakOfChild(const char *which, int stripCount)
{
    Child child(QStringLiteral("--memory-child"), {QString::fromLatin1(which), QString::number(stripCount)});
    bool ok = false;
    const long peak = child.finish().trimmed().toLong(&ok);
    if (!ok || peak <= 0)
        throw BenchError(std::string("memory of ") + which + ": no peak read");
    return peak;
}

double kibPerPiece(const char *which)
{
    const double perPiece = double(peakOfChild(which, strips) - peakOfChild(which, 0)) / piecesHeld;
    if (!(perPiece > 0))
        throw BenchError(std::string("memory of ") + which + ": the pieces took no memory");
    return perPiece;
}

// The board through the window's own handlers, drawn once; false when it does not hold the
// pieces it should.
bool windowHolding(int stripCount)
{
    ShownGame game;
    TForm1 &form = game.form();
    game.newBoard(stripCount);
    for (int round = 0; round < 2; ++round) {
        form.BitTout->click();
        form.BitBtn11->click();
    }
    ShownGame::finishFrame();
    return form.game.board().size() == stripCount * (1 + 11 + 11 * 11);
}

bool coreHolding(int stripCount)
{
    CoreBoard plain;
    plain.newBoard(stripCount);
    for (int round = 0; round < 2; ++round) {
        plain.selectAll();
        plain.cut(11);
    }
    return plain.count() == stripCount * (1 + 11 + 11 * 11);
}

} // namespace

void benchPieces()
{
    const double coreKiB = kibPerPiece("core");
    const double windowKiB = kibPerPiece("window");
    printFigure("memory_per_piece_floor", coreKiB, "KiB", coreKiB);
    printFigure("memory_per_piece", windowKiB, "KiB", coreKiB);
}

int memoryChild(int argc, char **argv)
{
    const std::string which = argv[2];
    const int stripCount = argc > 3 ? std::atoi(argv[3]) : -1;
    if (stripCount < 0 || (which != "window" && which != "core")) {
        std::fprintf(stderr, "memory child: unknown board \"%s\"\n", which.c_str());
        return 2;
    }
    toolkit::Application application(argc, argv);
    const bool held = which == "window" ? windowHolding(stripCount) : coreHolding(stripCount);
    if (!held) {
        std::fprintf(stderr, "memory child: the %s does not hold its pieces\n", which.c_str());
        return 1;
    }
    std::printf("%ld\n", peakResidentKiB());
    return 0;
}

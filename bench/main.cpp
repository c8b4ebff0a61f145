// Speed and memory figures of the game, each against a floor measured in the same run.
// A figure that cannot be taken stops the run with an error and a non-zero exit.

#include "figures.h"
#include "suites.h"

#include "toolkit/application.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char **argv)
{
    // Without a display the windows are drawn off screen.
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (argc > 2) {
        const char *mode = argv[1];
        if (std::strcmp(mode, "--startup-child") == 0 || std::strcmp(mode, "--idle-child") == 0)
            return startupChild(argc, argv);
        if (std::strcmp(mode, "--memory-child") == 0)
            return memoryChild(argc, argv);
        if (std::strcmp(mode, "--board-child") == 0)
            return boardChild(argc, argv);
    }
    try {
        toolkit::Application application(argc, argv);
        benchStartup();
        benchIdle();
        benchPieces();
        benchBoard();
        benchClassView();
    } catch (const BenchError &error) {
        std::fprintf(stderr, "fractions-bench: %s\n", error.what());
        return 1;
    }
    return 0;
}

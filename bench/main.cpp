// Speed and memory figures of the game, each against a floor measured in the same run.
// A figure that cannot be taken stops the run with an error and a non-zero exit.

#include "figures.h"
#include "suites.h"

#include "toolkit/application.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <utility>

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
    // Suites may be named on the command line ("fractions-bench board"); none runs them all.
    const std::pair<const char *, void (*)()> suites[] = {
        {"startup", benchStartup}, {"idle", benchIdle},           {"pieces", benchPieces},
        {"board", benchBoard},     {"classview", benchClassView}, {"activities", benchActivities},
    };
    for (int i = 1; i < argc; ++i) {
        if (std::none_of(std::begin(suites), std::end(suites),
                         [&](const auto &suite) { return std::strcmp(suite.first, argv[i]) == 0; })) {
            std::fprintf(stderr, "fractions-bench: no suite \"%s\"\n", argv[i]);
            return 2;
        }
    }
    try {
        toolkit::Application application(argc, argv);
        for (const auto &[name, run] : suites)
            if (argc == 1
                || std::any_of(argv + 1, argv + argc, [&](const char *asked) { return std::strcmp(asked, name) == 0; }))
                run();
    } catch (const BenchError &error) {
        std::fprintf(stderr, "fractions-bench: %s\n", error.what());
        return 1;
    }
    return 0;
}

// Speed and memory figures of the game, each against a floor measured in the same run.

#include "suites.h"

#include "toolkit/application.h"

#include <cstring>

int main(int argc, char **argv)
{
    if (argc > 2 && std::strcmp(argv[1], "--startup-child") == 0)
        return startupChild(argc, argv);
    if (argc > 2 && std::strcmp(argv[1], "--memory-child") == 0)
        return memoryChild(argc, argv);
    toolkit::Application application(argc, argv);
    benchStartup(argv[0]);
    benchPieces(argv[0]);
    benchBoard();
    benchClassView();
    return 0;
}

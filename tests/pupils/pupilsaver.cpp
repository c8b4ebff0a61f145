// A game saving one pupil's games in a loop, as another computer of the class does: each game
// recorded under the pupil's lock by the game's own writer. Its lines are "<i> -> Niveau 1 -
// Fractionner une unité : 1 point(s).", i from first to first + count - 1.
//   pupilsaver <class folder ending with '/'> <pupil's file name> <first> <count>

#include "pupils/progression.h"
#include "pupils/pupilerror.h"
#include "pupils/session.h"
#include "shell/folderlock.h"
#include "shell/savefilewriter.h"

#include <cstdio>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 5)
        return 2;
    pupils::Session session;
    session.folder = argv[1];
    session.name = argv[2];
    SaveFileWriter writer;
    FolderLock lock;
    const int first = std::stoi(argv[3]);
    const int count = std::stoi(argv[4]);
    for (int i = first; i < first + count; ++i) {
        pupils::keepForRecording(session, pupils::gameResult(1, 1, 1, std::to_string(i)));
        try {
            pupils::recordWaiting(session, writer, lock);
        } catch (const pupils::PupilError &error) {
            std::fprintf(stderr, "%s\n", error.what());
            return 1;
        }
    }
    return 0;
}

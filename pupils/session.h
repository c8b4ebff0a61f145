#pragma once

#include "filelock.h"
#include "filewriter.h"
#include "progression.h"
#include "pupilfile.h"

#include <string>
#include <vector>

namespace pupils {

// A game whose points are not in its pupil's file yet: the file name of the pupil who won them
// and what the game left.
struct WaitingGame
{
    std::string name;
    GameResult result;
};

// The pupil playing: the file name chosen, byte for byte ("null" before any choice), the lines
// of that file as last read or written, and the games waiting to be recorded, oldest first.
struct Session
{
    std::string folder = "Eleves/ORVEL/"; // relative to the working directory, ends with '/'
    std::string name = "null";
    std::vector<std::string> lines;
    std::vector<WaitingGame> waiting;

    std::string path() const { return folder + name; }
};

// The points of a game just ended or left wait for recording, for the pupil who won them. A
// game of no pupil ("null") or of a name that can name no file waits for nothing.
void keepForRecording(Session &session, const GameResult &result);

// Records the waiting games, each pupil's file once, under its lock: the file as it is now on
// disk (another computer may have saved it since it was read here) plus the games' lines, at
// the highest level reached. A file gone with its folder is written again from the lines last
// read. True when the session's own pupil's file was written (its lines are then the file's).
// Games whose file cannot be written keep waiting, for their own pupil; a PupilError then tells
// the first failure once every pupil was tried.
bool recordWaiting(Session &session, FileWriter &writer, FileLock &lock);

// The games waiting, as the question before quitting names them: "12 points de « Alice »,
// 1 point de « Bob »", a pupil's games added up.
std::string waitingGames(const Session &session);

// The file of the pupil named, read while no save of it is under way, once an interrupted save
// of it is resolved. Throws PupilError when it cannot be read or is not a pupil's file.
PupilFile loadPupil(const std::string &folder, const std::string &name, FileLock &lock);

} // namespace pupils

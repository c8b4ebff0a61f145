#pragma once

#include "filewriter.h"
#include "progression.h"

#include <string>
#include <vector>

namespace pupils {

// The pupil playing: the name chosen ("null" before any choice), the lines of the file loaded
// for that name, and whether the game under way has been through recording.
struct Session
{
    std::string folder = "Eleves/ORVEL/"; // relative to the working directory, ends with '/'
    std::string name = "null";
    std::vector<std::string> lines;
    bool recorded = false;

    std::string path() const { return folder + name; }
};

// Records a game with points in the pupil's file, once per game: true when the file was
// written. Nothing is written for no pupil ("null"), a game already recorded or a name that
// names no file; the game then counts as recorded all the same. Throws PupilError when the
// file cannot be written, or when the pupil's file exists but was not loaded (a damaged file is
// never rewritten from nothing), the session then unchanged.
bool recordGame(Session &session, FileWriter &writer, const GameResult &result);

} // namespace pupils

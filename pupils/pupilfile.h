#pragma once

// A pupil's file as data: its lines, byte for byte, and the level its second line gives.
// Line 1 is "Ton niveau :", line 2 the level, line 3 "Tes résultats :", then a result line per
// game, oldest first.

#include <string>
#include <vector>

namespace pupils {

struct PupilFile
{
    std::vector<std::string> lines;
    int level = 1;
};

// The file at path, of the pupil called name (for messages). Throws PupilError when it cannot
// be read or its second line is not a level.
PupilFile readPupilFile(const std::string &path, const std::string &name);

// The file of a pupil just registered.
std::vector<std::string> newPupilLines();

// The file once a game is recorded: the header afresh with the level, the lines that followed
// it, then the new result line.
std::vector<std::string> recordedLines(const std::vector<std::string> &lines, int level, const std::string &result);

} // namespace pupils

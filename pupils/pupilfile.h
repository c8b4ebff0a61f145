#pragma once

// A pupil's file as data: its lines, byte for byte, and the level its second line gives.
// Line 1 is "Ton niveau :", line 2 the level, line 3 "Tes résultats :", then a result line per
// game, oldest first.

#include <cstdint>
#include <string>
#include <string_view>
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

// The file in these bytes, or nothing when its second line is not a level.
bool parsePupilFile(std::string_view bytes, PupilFile &file);

// A size past the largest pupil file, told with that limit: "16 777 217 octets, au plus
// 16 777 216 octets".
std::string sizeOverLimit(std::int64_t size);

// The file of a pupil just registered.
std::vector<std::string> newPupilLines();

// The file once games are recorded in it: the header afresh with the higher of the level the
// file gives and the levels the games reached, the lines that followed it, then the games'
// result lines. A game lowered on purpose never lowers the level stored.
std::vector<std::string> recordedLines(const PupilFile &file, const std::vector<std::string> &results,
                                       int levelReached);

} // namespace pupils

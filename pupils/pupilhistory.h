#pragma once

// A pupil file read as data for the teacher.

#include "resultline.h"
#include "teacherlevel.h"

#include <string>
#include <string_view>
#include <vector>

struct PupilHistory
{
    // False when the bytes are not a pupil file: no "Ton niveau :" first line, or no level
    // on the second line. Nothing else below is then filled.
    bool recognised = false;
    int level = 0; // the level the next game starts from, as the file stores it
    std::vector<std::string> lines; // every line, as written
    std::vector<ResultLine> games; // the result lines of the strips' games that can be read, in file order
    // The result lines of the other rows of core::activities, in file order: their levels are
    // not the file's, so no figure of the strips counts them.
    std::vector<ResultLine> otherActivityGames;
    // The levels a teacher set, in file order (pupils/teacherlevel.h).
    std::vector<pupils::TeacherLevel> teacherLevels;
    // Indexes in `lines` of the lines after the two header lines that are neither
    // "Tes résultats :", blank, a result line nor a teacher's level: shown as written and counted, never dropped.
    std::vector<std::size_t> unreadableLines;
};

// Reads the bytes of a file. A UTF-8 byte-order mark, spaces after the first line's text and
// result lines in Windows-1252 are allowed (files saved by another editor).
PupilHistory readPupilHistory(std::string_view bytes);

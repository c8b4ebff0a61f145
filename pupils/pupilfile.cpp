/*
 * Reads a pupil's file into lines and a level, and builds the lines of a new or updated one.
 * readPupilFile takes the bytes from contents and hands them to parsePupilFile; a failure of
 * either ends in a PupilError whose French text names the pupil. Nothing here writes to disk:
 * newPupilLines and recordedLines only return lines.
 */
#include "pupilfile.h"

#include "fileerror.h"
#include "pupilerror.h"
#include "pupilformat.h"
#include "regularfile.h"
#include "shownname.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace pupils {
namespace {

// "16 777 217 octets", the thousands apart by a no-break space.
std::string byteCount(std::int64_t bytes)
{
    std::string digits = std::to_string(bytes);
    // Goes from right to left so that an insertion never shifts the places still to come: 16777217
    // has 8 digits, so separators go in at 5, then at 2.
    for (std::ptrdiff_t at = std::ptrdiff_t(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(std::size_t(at), "\u00A0");
    return digits + "\u00A0octets";
}

std::string contents(const std::string &path, const std::string &name)
{
    const std::string file = "Le fichier de l'élève « " + shownName(name) + " »";
    FileRead read = readRegularFile(path);
    switch (read.outcome) {
    case FileRead::Read:
        return std::move(read.bytes);
    case FileRead::NotRegular:
        throw PupilError(file
                         + " n'est pas un fichier ordinaire (c'est un dossier, un lien, un tube ou un "
                           "périphérique) : il n'est pas lu.");
    case FileRead::TooBig:
        throw PupilError(file + " est trop gros pour un fichier d'élève (" + sizeOverLimit(read.size)
                         + ") : il n'est pas lu.");
    // Leaves the switch for the throw below, the one message that needs the system's error.
    case FileRead::Failed:
        break;
    }
    throw PupilError(file + " ne peut pas être ouvert : " + fileErrorText(read.systemError) + ".");
}

} // namespace

std::string sizeOverLimit(std::int64_t size) { return byteCount(size) + ", au plus " + byteCount(largestPupilFile); }

bool parsePupilFile(std::string_view bytes, PupilFile &file)
{
    // The lines are replaced even when the level then proves unreadable; file.level keeps its
    // former value in that case.
    file.lines = splitLines(bytes);
    const std::optional<int> level = file.lines.size() > 1 ? levelOfLine(file.lines[1]) : std::nullopt;
    if (!level)
        return false;
    file.level = *level;
    return true;
}

PupilFile readPupilFile(const std::string &path, const std::string &name)
{
    PupilFile file;
    if (!parsePupilFile(contents(path, name), file))
        throw PupilError("Le fichier de l'élève « " + shownName(name)
                         + " » est abîmé : sa deuxième ligne devrait donner le niveau, un nombre entier.");
    return file;
}

std::vector<std::string> newPupilLines() { return {"Ton niveau :", "1", "Tes résultats :"}; }

std::vector<std::string> recordedLines(const PupilFile &file, const std::vector<std::string> &results, int levelReached)
{
    // With 6 in the file and a levelReached of 4, 6 is written again.
    std::vector<std::string> written{"Ton niveau :", std::to_string(std::max(file.level, levelReached))};
    // Starts after the two lines just rebuilt; the rest is copied unchanged and in order, even
    // lines that are no result.
    for (std::size_t i = 2; i < file.lines.size(); ++i)
        written.push_back(file.lines[i]);
    written.insert(written.end(), results.begin(), results.end());
    return written;
}

} // namespace pupils

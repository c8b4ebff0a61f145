#include "pupilfile.h"

#include "fileerror.h"
#include "pupilerror.h"
#include "pupilformat.h"
#include "shownname.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <optional>

namespace pupils {
namespace {

std::string contents(const std::string &path, const std::string &name)
{
    errno = 0;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw PupilError("Le fichier de l'élève « " + shownName(name)
                         + " » ne peut pas être ouvert : " + fileErrorText(errno ? errno : EIO) + ".");
    const std::string unread = "Le fichier de l'élève « " + shownName(name) + " » n'a pas pu être lu jusqu'au bout.";
    std::string bytes;
    try {
        // The library reports some read errors (a folder, a failing disk) by throwing its own,
        // English, exception rather than by the stream's state.
        bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    } catch (const std::exception &) {
        throw PupilError(unread);
    }
    if (file.bad())
        throw PupilError(unread);
    return bytes;
}

} // namespace

bool parsePupilFile(std::string_view bytes, PupilFile &file)
{
    file.lines = lignesDuFichier(bytes);
    const std::optional<int> level = file.lines.size() > 1 ? niveauDeLaLigne(file.lines[1]) : std::nullopt;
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
    std::vector<std::string> written{"Ton niveau :", std::to_string(std::max(file.level, levelReached))};
    for (std::size_t i = 2; i < file.lines.size(); ++i)
        written.push_back(file.lines[i]);
    written.insert(written.end(), results.begin(), results.end());
    return written;
}

} // namespace pupils

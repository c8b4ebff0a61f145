#include "pupilfile.h"

#include "pupilerror.h"
#include "pupilformat.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

namespace pupils {
namespace {

std::string contents(const std::string &path, const std::string &name)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        const std::string cause = std::generic_category().message(errno);
        throw PupilError("Le fichier de l'élève « " + name + " » ne peut pas être ouvert (" + cause + ").");
    }
    const std::string unread = "Le fichier de l'élève « " + name + " » n'a pas pu être lu jusqu'au bout.";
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

PupilFile readPupilFile(const std::string &path, const std::string &name)
{
    PupilFile file{lignesDuFichier(contents(path, name))};
    const std::optional<int> level = file.lines.size() > 1 ? niveauDeLaLigne(file.lines[1]) : std::nullopt;
    if (!level)
        throw PupilError("Le fichier de l'élève « " + name
                         + " » est abîmé : sa deuxième ligne devrait donner le niveau, un nombre entier.");
    file.level = *level;
    return file;
}

std::vector<std::string> newPupilLines()
{
    return {"Ton niveau :", "1", "Tes résultats :"};
}

std::vector<std::string> recordedLines(const std::vector<std::string> &lines, int level, const std::string &result)
{
    std::vector<std::string> written{"Ton niveau :", std::to_string(level)};
    for (std::size_t i = 2; i < lines.size(); ++i)
        written.push_back(lines[i]);
    written.push_back(result);
    return written;
}

} // namespace pupils

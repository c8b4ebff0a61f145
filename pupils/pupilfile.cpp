#include "pupilfile.h"

#include "fileerror.h"
#include "pupilerror.h"
#include "pupilformat.h"
#include "regularfile.h"
#include "shownname.h"

#include <algorithm>
#include <optional>

namespace pupils {
namespace {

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
        throw PupilError(file + " est trop gros pour un fichier d'élève (" + std::to_string(read.size / 1'000'000)
                         + " Mo, au plus " + std::to_string(largestPupilFile / 1'000'000) + " Mo) : il n'est pas lu.");
    case FileRead::Failed:
        break;
    }
    throw PupilError(file + " ne peut pas être ouvert : " + fileErrorText(read.systemError) + ".");
}

} // namespace

bool parsePupilFile(std::string_view bytes, PupilFile &file)
{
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
    std::vector<std::string> written{"Ton niveau :", std::to_string(std::max(file.level, levelReached))};
    for (std::size_t i = 2; i < file.lines.size(); ++i)
        written.push_back(file.lines[i]);
    written.insert(written.end(), results.begin(), results.end());
    return written;
}

} // namespace pupils

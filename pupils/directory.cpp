#include "directory.h"

#include "pupilerror.h"
#include "pupilfile.h"
#include "pupilformat.h"
#include "pupilpath.h"

#include <filesystem>
#include <system_error>

namespace pupils {

Listing listDirectory(const std::string &folder)
{
    namespace fs = std::filesystem;
    Listing listing;
    std::error_code error;
    fs::create_directories(folder, error); // a failure shows as an empty list
    fs::directory_iterator entry(folder, error);
    if (error)
        return listing;
    listing.readable = true;
    for (; entry != fs::directory_iterator(); entry.increment(error)) {
        std::error_code ignored;
        std::string name = entry->path().filename().string();
        if (entry->is_directory(ignored))
            listing.folders.push_back(std::move(name));
        else
            listing.pupils.push_back(std::move(name));
    }
    return listing;
}

Registration registration(const std::string &folder, const std::string &name, const std::string &prompt)
{
    if (name.empty() || name == " " || name == prompt || !nomConfine(name) || aUnFichier(folder, name))
        return Registration::Ignored;
    if (cheminTropLong(folder, name))
        return Registration::TooLong;
    return Registration::Accepted;
}

void registerPupil(FileWriter &writer, const std::string &folder, const std::string &name)
{
    if (const auto cause = writer.replace(folder + name, texteDuFichier(newPupilLines())))
        throw PupilError("L'élève « " + name + " » n'a pas pu être inscrit : " + *cause + ".");
}

} // namespace pupils

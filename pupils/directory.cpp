#include "directory.h"

#include "pupilerror.h"
#include "pupilfile.h"
#include "pupilformat.h"
#include "pupilpath.h"
#include "shownname.h"
#include "workfiles.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace pupils {
namespace {

namespace fs = std::filesystem;

bool isLink(const std::string &path)
{
    std::error_code ignored;
    return fs::is_symlink(fs::symlink_status(path, ignored));
}

} // namespace

std::string Listing::fileName(const std::string &shown) const
{
    for (const ListedPupil &pupil : pupils)
        if (pupil.shown == shown)
            return pupil.name;
    return shown;
}

bool Listing::shows(const std::string &shown) const
{
    return std::any_of(pupils.begin(), pupils.end(), [&](const ListedPupil &pupil) { return pupil.shown == shown; });
}

Listing listDirectory(const std::string &folder)
{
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
        if (entry->is_symlink(ignored) || isWorkFile(name))
            continue;
        if (entry->is_directory(ignored)) {
            listing.folders.push_back(std::move(name));
            continue;
        }
        std::string shown = shownName(name);
        for (int n = 2; listing.shows(shown); ++n)
            shown = shownName(name) + " (" + std::to_string(n) + ")";
        listing.pupils.push_back({std::move(name), std::move(shown)});
    }
    return listing;
}

Registration registration(const std::string &folder, const std::string &name, const std::string &prompt)
{
    if (name.empty() || name == " " || name == prompt || !nomConfine(name) || isWorkFile(name)
        || aUnFichier(folder, name) || isLink(folder + name) || listDirectory(folder).shows(name))
        return Registration::Ignored;
    if (cheminTropLong(folder, name))
        return Registration::TooLong;
    return Registration::Accepted;
}

void registerPupil(FileWriter &writer, FileLock &lock, const std::string &folder, const std::string &name)
{
    const std::string failed = "L'élève « " + shownName(name) + " » n'a pas pu être inscrit : ";
    const std::optional<std::string> lockFailure = lock.whileLocked(folder, name, false, [&] {
        std::error_code ignored;
        const fs::file_status status = fs::symlink_status(folder + name, ignored);
        if (fs::is_regular_file(status))
            return; // another computer registered the name meanwhile
        if (fs::is_directory(status))
            throw PupilError(failed + "un dossier porte déjà ce nom.");
        if (fs::exists(status))
            throw PupilError(failed + "un autre fichier porte déjà ce nom.");
        if (const auto cause = writer.replace(folder + name, texteDuFichier(newPupilLines())))
            throw PupilError(failed + *cause + ".");
    });
    if (lockFailure)
        throw PupilError(failed + *lockFailure + ".");
}

} // namespace pupils

/*
 * Sorts the entries of a class folder by kind and admits new pupils to it. listClass gathers the
 * names, orders them, then places each among the pupils, the folders or the copies set aside;
 * Listing leads from a shown text back to the file name behind it. registration judges a proposed
 * name against that listing without taking a lock, so registerPupil looks at the path again under
 * the pupil's lock before it writes. Folder strings are joined directly to names, so they must end
 * with a slash.
 */
#include "directory.h"

#include "pupilerror.h"
#include "pupilfile.h"
#include "pupilformat.h"
#include "pupilpath.h"
#include "shownname.h"
#include "workfiles.h"

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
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

Listing listClass(const std::string &folder)
{
    Listing listing;
    DIR *directory = ::opendir(folder.c_str());
    if (!directory)
        return listing;
    // Set as soon as the folder opens, so that an empty class can be told from a folder that
    // cannot be read.
    listing.readable = true;
    std::vector<std::string> names;
    while (const dirent *entry = ::readdir(directory)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..")
            names.emplace_back(name);
    }
    // readdir promises no order; sorting settles which of two pupils that show alike keeps the
    // plain text and which gets a number.
    std::sort(names.begin(), names.end());
    for (std::string &name : names) {
        struct stat status = {};
        if (::fstatat(::dirfd(directory), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0)
            continue; // gone since it was read
        // Tested before the file type, so that a work folder does not land among the folders.
        if (isWorkFile(name)) {
            if (S_ISREG(status.st_mode) && !pupilOfSetAside(name).empty())
                listing.setAside.push_back(std::move(name));
        } else if (S_ISDIR(status.st_mode)) {
            listing.folders.push_back(std::move(name));
        } else if (S_ISREG(status.st_mode)) {
            std::string shown = shownName(name);
            // When earlier pupils already show as "Zoé" and "Zoé (2)", a third one tries both and
            // ends as "Zoé (3)".
            for (int n = 2; listing.shows(shown); ++n)
                shown = shownName(name) + " (" + std::to_string(n) + ")";
            // Widened to 64 bits before multiplying: 12 s and 345678901 ns give 12000 + 345 =
            // 12345 ms.
            const std::int64_t modified
                = std::int64_t(status.st_mtim.tv_sec) * 1000 + std::int64_t(status.st_mtim.tv_nsec) / 1'000'000;
            listing.pupils.push_back({std::move(name), std::move(shown), std::int64_t(status.st_size), modified});
        }
    }
    ::closedir(directory);
    return listing;
}

Listing listDirectory(const std::string &folder)
{
    std::error_code ignored;
    fs::create_directories(folder, ignored); // a failure shows as a listing that cannot be read
    return listClass(folder);
}

Registration registration(const std::string &folder, const std::string &name, const std::string &prompt)
{
    if (name.empty() || name == " " || name == prompt)
        return Registration::Empty;
    if (name.find_first_of("/\\") != std::string::npos)
        return Registration::Slash;
    if (!staysInFolder(name) || isWorkFile(name))
        return Registration::Unusable;
    // The listing comes last because it reads the whole folder, and creates it when missing; a hit
    // in the cheaper tests spares that.
    if (hasPupilFile(folder, name) || isLink(folder + name) || listDirectory(folder).shows(name))
        return Registration::Taken;
    if (pathTooLong(folder, name) || !workNamesFit(name))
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
        // The status is that of the entry itself, so a link counts as existing even when its
        // target is gone.
        if (fs::exists(status))
            throw PupilError(failed + "un autre fichier porte déjà ce nom.");
        if (const auto cause = writer.replace(folder + name, fileText(newPupilLines())))
            throw PupilError(failed + *cause + ".");
    });
    if (lockFailure)
        throw PupilError(failed + *lockFailure + ".");
}

} // namespace pupils

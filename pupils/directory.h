#pragma once

// The pupils' directory: its listing and the registration of a new pupil.

#include "filelock.h"
#include "filewriter.h"

#include <string>
#include <vector>

namespace pupils {

// A pupil of the listing: the file name, byte for byte, and the text the window shows for it.
struct ListedPupil
{
    std::string name;
    std::string shown;
};

// The entries of the pupils' directory: the pupils (files) and the folders. Symbolic links and
// the game's own work files are neither.
struct Listing
{
    std::vector<ListedPupil> pupils;
    std::vector<std::string> folders;
    bool readable = false;

    // The file name of the pupil shown as this text; the text itself when no pupil is shown so.
    std::string fileName(const std::string &shown) const;
    bool shows(const std::string &shown) const;
};

// Creates the directory when it is missing, then lists it. Shown texts are unique: a name that
// would show like an earlier one gets " (2)", " (3)", … after it.
Listing listDirectory(const std::string &folder);

enum class Registration {
    Ignored, // empty, the field's own prompt, a name that leads out of the folder, a link, or a pupil already
    TooLong, // the file's path would pass the longest path allowed
    Accepted,
};

// Whether name may be registered in folder. prompt is the text the name field shows at first.
// A name shown for a listed pupil is that pupil, whatever the bytes of its file name.
Registration registration(const std::string &folder, const std::string &name, const std::string &prompt);

// Writes the file of a new pupil at level 1, under the pupil's lock and only while no file or
// link has that name; throws PupilError when it cannot be written.
void registerPupil(FileWriter &writer, FileLock &lock, const std::string &folder, const std::string &name);

} // namespace pupils

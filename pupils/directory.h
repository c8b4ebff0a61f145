#pragma once

// The pupils' directory: its listing and the registration of a new pupil.

#include "filelock.h"
#include "filewriter.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pupils {

// A pupil of the listing: the file name, byte for byte, the text shown for it, and the file's
// size and time of last change (milliseconds since 1970, UTC) when it was listed.
struct ListedPupil
{
    std::string name;
    std::string shown;
    std::int64_t size = 0;
    std::int64_t modified = 0;
};

// The entries of the pupils' directory, each list in the order of the names' bytes: the pupils
// (regular files), the folders, and the copies set aside after an interrupted save (regular
// files, for the teacher to look at: the game's start-up removes those whose games are in
// their pupil's file). Symbolic links, named pipes, devices
// and the game's own work files (".~…", files and folders) are none of them.
struct Listing
{
    std::vector<ListedPupil> pupils;
    std::vector<std::string> folders;
    std::vector<std::string> setAside;
    bool readable = false;

    // The file name of the pupil shown as this text; the text itself when no pupil is shown so.
    std::string fileName(const std::string &shown) const;
    bool shows(const std::string &shown) const;
};

// The class as the game and the teacher's view both show it. Shown texts are unique: a name
// that would show like an earlier one gets " (2)", " (3)", … after it.
Listing listClass(const std::string &folder);

// Creates the directory when it is missing, then lists the class in it.
Listing listDirectory(const std::string &folder);

enum class Registration {
    Empty, // empty, one space, or the field's own prompt
    Slash, // holds a slash or a backslash, which lead out of the folder
    Unusable, // ".", "..", a NUL byte, or a name the game keeps for its own work files
    Taken, // a pupil already, or a link of that name
    TooLong, // the file's path would pass the longest path allowed, or its lock's name the longest name
    Accepted,
};

// Whether name may be registered in folder. prompt is the text the name field shows at first.
// A name shown for a listed pupil is that pupil, whatever the bytes of its file name.
Registration registration(const std::string &folder, const std::string &name, const std::string &prompt);

// Writes the file of a new pupil at level 1, under the pupil's lock and only while no file or
// link has that name; throws PupilError when it cannot be written.
void registerPupil(FileWriter &writer, FileLock &lock, const std::string &folder, const std::string &name);

} // namespace pupils

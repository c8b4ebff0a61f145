#pragma once

// The pupils' directory: its listing and the registration of a new pupil.

#include "filewriter.h"

#include <string>
#include <vector>

namespace pupils {

// The entries of the pupils' directory: the pupils (files) and the folders.
struct Listing
{
    std::vector<std::string> pupils;
    std::vector<std::string> folders;
    bool readable = false;
};

// Creates the directory when it is missing, then lists it.
Listing listDirectory(const std::string &folder);

enum class Registration {
    Ignored, // empty, the field's own prompt, a name that leads out of the folder, or a pupil already
    TooLong, // the file's path would pass the longest path allowed
    Accepted,
};

// Whether name may be registered in folder. prompt is the text the name field shows at first.
Registration registration(const std::string &folder, const std::string &name, const std::string &prompt);

// Writes the file of a new pupil at level 1; throws PupilError when it cannot be written.
void registerPupil(FileWriter &writer, const std::string &folder, const std::string &name);

} // namespace pupils

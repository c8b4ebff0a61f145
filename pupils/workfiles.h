#pragma once

// The files the game keeps beside a pupil's file while it saves it: the lock, the temporary
// copy being written, and a temporary copy set aside after an interrupted save. Their names
// start with ".~", which no pupil's name may: every entry so named, file or folder, is the
// game's own and never listed as a pupil.

#include <string>
#include <string_view>

namespace pupils {

bool isWorkFile(std::string_view fileName);

// Whether the work files of the pupil so named (the lock, the temporary copy and the first copy
// set aside) have names the folder can hold (255 bytes): a pupil whose lock or temporary copy
// cannot be made could never be saved.
bool workNamesFit(std::string_view name);

// Whether the file name is that of a pupil's lock.
bool isLockName(std::string_view fileName);

// The pupil whose temporary copy this file name is, or an empty name.
std::string pupilOfTemporary(std::string_view fileName);
// The pupil whose set-aside copy this file name is, or an empty name.
std::string pupilOfSetAside(std::string_view fileName);

std::string temporaryPath(const std::string &folder, const std::string &name);
std::string lockPath(const std::string &folder, const std::string &name);
// A free name for a temporary copy set aside: ".~<name>.interrompu", then "…interrompu2", …
std::string setAsidePath(const std::string &folder, const std::string &name);

} // namespace pupils

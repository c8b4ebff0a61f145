#pragma once

// Saves interrupted by a crash, a power cut or a killed program leave the pupil's file whole
// (the new one replaces it in one step) and a temporary copy beside it. That copy may hold the
// game just played: it is never listed as a pupil, and it is resolved before the pupil's file
// is next read or written.

#include "filelock.h"

#include <optional>
#include <string>
#include <string_view>

namespace pupils {

// A temporary copy completes the interrupted save when it is a whole pupil file that extends
// the current one: the same history plus result lines, at a level no lower. A pupil without a
// file yet (an interrupted registration) is extended by any whole pupil file.
bool completesSave(std::string_view temporary, const std::optional<std::string> &current);

// A copy whose every line is in the pupil's current file, at its place: the same header at a
// level no higher, the same result lines; a last line cut short counts as in the file when the
// file's line there starts with it. An empty copy holds nothing and is always held.
bool isHeldIn(std::string_view copy, const std::optional<std::string> &current);

// Resolves the temporary copy of name's file, when there is one: it replaces the file when it
// completes the save, it is removed when the file already holds it, else it is set aside under
// a name never listed as a pupil. Call it with the pupil's lock held; a copy that cannot be
// moved (a read-only folder) stays where it is.
void resolveInterruptedSave(const std::string &folder, const std::string &name);

// Resolves the interrupted saves of every pupil of the folder, each under its pupil's lock, and
// removes the copies set aside before whose games are all in their pupil's file by now, and
// what locks left in the folder and in the journals' folder when their program was killed;
// then brings the journals back to their pupils' files (journalagreement.h).
void resolveInterruptedSaves(const std::string &folder, FileLock &lock);

} // namespace pupils

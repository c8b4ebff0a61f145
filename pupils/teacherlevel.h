#pragma once

// The level a teacher sets for a pupil, kept in the pupil's file as a line of its own:
//   Niveau fixé par l'enseignant : droite 2 — le 2026-12-15T10:32:05 par mmartin
// the key of the activity's row in core::activities, the level, then when and by whom. The
// line is no result line: a game or a view that knows no such line skips it, as it skips any
// line that is not a game's. The strips game's level stays on the file's level line, which the
// change writes too; the other activities' levels are read back from their result lines, the
// latest of these lines first (pupils::activityLevel).

#include "filelock.h"
#include "filewriter.h"

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace pupils {

struct TeacherLevel
{
    std::size_t activity = 0; // its row in core::activities
    int level = 1;
    std::chrono::local_seconds when{};
    std::string who; // the teacher's login name, as the computer gives it

    bool operator==(const TeacherLevel &) const = default;
};

std::string teacherLevelLine(const TeacherLevel &change);
// The change a line records; nothing for any other line, and for a key no row has.
std::optional<TeacherLevel> parseTeacherLevelLine(std::string_view line);

// Sets the level in the pupil's file, under the file's lock and by an atomic replace, as the
// game saves it: the file as it is on disk at that moment, its level line rewritten for the
// strips game, the change's line added at the end. The level is taken between 1 and the row's
// lastLevel. Throws PupilError, in French, when the file cannot be read or written.
void setTeacherLevel(FileWriter &writer, FileLock &lock, const std::string &folder, const std::string &name,
                     const TeacherLevel &change);

} // namespace pupils

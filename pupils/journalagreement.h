#pragma once

// The journal of a pupil's games kept in agreement with the pupil's file. The file is the
// record of the games: it alone holds the level, it is what the pupil and the teacher are shown,
// and every save merges and resolves it; the journal, written just before it at the end of a
// game, follows it. A program killed between the two, a disk full, a journal that could not be
// written leave them apart; the start-up brings the journal back to the file.

#include "filelock.h"

#include <optional>
#include <string>
#include <string_view>

namespace pupils {

// The journal as it must be to agree with the pupil's file, or nothing when they agree (or
// when a date of the file cannot be read, which leaves nothing to match by). The games with
// points of the file, from the day of the journal's first entry on, are matched with its
// entries with points by day, level, activity and points: a game without an entry gets one
// made from its result line (at midnight of its day, of no duration, ended with its time up),
// added at the end; an entry whose game is not in the file is taken out. Entries of no points,
// and lines that are no entry, stay as they are.
std::optional<std::string> agreeingJournal(std::string_view journal, std::string_view pupilFile);

// Brings each journal of the class folder back to its pupil's file, under the pupil's lock and
// the journal's own, by an atomic replace. A journal or a file that cannot be read, or is not
// a regular file, is left as it is.
void reconcileJournals(const std::string &classFolder, FileLock &lock);

} // namespace pupils

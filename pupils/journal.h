#pragma once

// The journal of a pupil's games: one line per game played, games of 0 points and games left
// early included, which the pupil file does not keep. One file per pupil, under the pupil
// file's name, in the hidden folder ".~journal/" of the class folder (a work folder of the
// game: no pupil list shows it). A line reads
//   2026-12-15T10:32:05;3;1;7;180;terminee
// date and local time the game ended, level played, activity (its recorded number), points, duration in
// seconds, and how it ended ("terminee" when its time ran out, or the pupil ended a game without
// clock; "quittee" when left early).

#include "filelock.h"
#include "filewriter.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pupils {

struct JournalEntry
{
    enum class End { TimeUp, LeftEarly };
    std::chrono::local_seconds ended{};
    int level = 1;
    int activity = 1;
    int points = 0;
    std::chrono::seconds duration{0};
    End end = End::TimeUp;

    bool operator==(const JournalEntry &) const = default;
};

struct Journal
{
    std::vector<JournalEntry> entries; // in file order, oldest first
    std::size_t unreadableLines = 0; // lines that are no entry (a line cut by a full disk)
};

std::string journalLine(const JournalEntry &entry);
std::optional<JournalEntry> parseJournalLine(std::string_view line);
Journal readJournal(std::string_view bytes);

// The folder of the class's journals; classFolder ends with '/', and so does the result.
std::string journalFolder(const std::string &classFolder);

// Adds the entry at the end of the pupil's journal, made when missing, under the journal's own
// lock and by an atomic replace of the whole file: a crash leaves the journal as it was
// before or as it is after, never cut. Throws PupilError, in French, when it cannot.
void recordInJournal(FileWriter &writer, FileLock &lock, const std::string &classFolder,
                     const std::string &pupilFileName, const JournalEntry &entry);

} // namespace pupils

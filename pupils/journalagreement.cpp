#include "journalagreement.h"

#include "journal.h"
#include "pupilfile.h"
#include "pupilformat.h"
#include "pupilpath.h"
#include "regularfile.h"
#include "resultline.h"
#include "workfiles.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace pupils {
namespace {

// A game with points of the pupil's file: its day (none when its date cannot be read) and what
// it was.
struct FileGame
{
    std::optional<std::chrono::local_days> day;
    int level = 0;
    int activity = 0;
    int points = 0;
    bool matched = false;
};

bool sameGame(const FileGame &game, const JournalEntry &entry)
{
    return game.level == entry.level && game.activity == entry.activity && game.points == entry.points;
}

// The file's games with points, or nothing when the bytes are no pupil's file.
std::optional<std::vector<FileGame>> gamesOf(std::string_view pupilFile)
{
    PupilFile file;
    if (!parsePupilFile(pupilFile, file))
        return std::nullopt;
    std::vector<FileGame> games;
    for (std::size_t i = 2; i < file.lines.size(); ++i) {
        const std::optional<ResultLine> line = parseResultLine(file.lines[i]);
        if (!line || line->points <= 0)
            continue;
        FileGame game{std::nullopt, line->level, line->activity, line->points};
        if (line->date)
            game.day = std::chrono::local_days(std::chrono::sys_days(*line->date).time_since_epoch());
        games.push_back(game);
    }
    return games;
}

// The file's game an entry stands for: of its day first, else of a day that cannot be read.
FileGame *gameOfEntry(std::vector<FileGame> &games, const JournalEntry &entry)
{
    const auto day = std::chrono::floor<std::chrono::days>(entry.ended);
    for (const bool dated : {true, false})
        for (FileGame &game : games)
            if (!game.matched && sameGame(game, entry) && (dated ? game.day == day : !game.day))
                return &game;
    return nullptr;
}

// Puts bytes at path in one step, through a temporary copy beside it, while the lock is held.
void replaceWhole(const std::string &folder, const std::string &name, const std::string &bytes, FileLock &lock)
{
    const std::string path = folder + name;
    const std::string temporary = temporaryPath(folder, name);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    struct stat status = {};
    bool written = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    for (std::size_t at = 0; written && at < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + at, bytes.size() - at);
        written = n > 0 || (n < 0 && errno == EINTR);
        at += n > 0 ? std::size_t(n) : 0;
    }
    written = written && ::fsync(fd) == 0;
    written = ::close(fd) == 0 && written;
    if (!written || !lock.stillHeld() || ::rename(temporary.c_str(), path.c_str()) != 0)
        ::unlink(temporary.c_str());
}

void reconcile(const std::string &classFolder, const std::string &name, FileLock &lock)
{
    const std::string journalPath = journalFolder(classFolder) + name;
    lock.whileLocked(journalFolder(classFolder), name, false, [&] {
        const FileRead journal = readRegularFile(journalPath);
        const FileRead file = readRegularFile(classFolder + name);
        if (journal.outcome != FileRead::Read || file.outcome != FileRead::Read)
            return;
        if (const std::optional<std::string> agreeing = agreeingJournal(journal.bytes, file.bytes))
            replaceWhole(journalFolder(classFolder), name, *agreeing, lock);
    });
}

} // namespace

std::optional<std::string> agreeingJournal(std::string_view journal, std::string_view pupilFile)
{
    std::optional<std::vector<FileGame>> games = gamesOf(pupilFile);
    if (!games)
        return std::nullopt;
    std::optional<std::chrono::local_days> firstDay;
    std::string agreeing;
    bool changed = false;
    for (const std::string &line : splitLines(journal)) {
        const std::optional<JournalEntry> entry = parseJournalLine(line);
        if (entry && !firstDay)
            firstDay = std::chrono::floor<std::chrono::days>(entry->ended);
        if (entry && entry->points > 0) {
            FileGame *game = gameOfEntry(*games, *entry);
            if (!game) {
                changed = true; // its points never reached the file
                continue;
            }
            game->matched = true;
        }
        if (!line.empty())
            agreeing += line + '\n';
    }
    if (!firstDay)
        return std::nullopt;
    for (const FileGame &game : *games) {
        if (game.matched || !game.day || *game.day < *firstDay)
            continue;
        const JournalEntry made{
            *game.day, game.level, game.activity, game.points, std::chrono::seconds(0), JournalEntry::End::TimeUp};
        agreeing += journalLine(made) + '\n';
        changed = true;
    }
    if (!changed)
        return std::nullopt;
    return agreeing;
}

void reconcileJournals(const std::string &classFolder, FileLock &lock)
{
    DIR *directory = ::opendir(journalFolder(classFolder).c_str());
    if (!directory)
        return;
    std::vector<std::string> names, copiesOf;
    while (const dirent *entry = ::readdir(directory)) {
        const std::string name = entry->d_name;
        if (staysInFolder(name) && !isWorkFile(name))
            names.push_back(name);
        if (const std::string pupil = pupilOfTemporary(name); staysInFolder(pupil))
            copiesOf.push_back(pupil);
    }
    ::closedir(directory);
    // A journal is replaced whole or not at all: a copy a killed program was writing holds
    // nothing the journal needs.
    for (const std::string &name : copiesOf)
        lock.whileLocked(journalFolder(classFolder), name, false,
                         [&] { ::unlink(temporaryPath(journalFolder(classFolder), name).c_str()); });
    for (const std::string &name : names) {
        // Read without locks first: most journals agree, and a lock costs a share several calls.
        const FileRead journal = readRegularFile(journalFolder(classFolder) + name);
        const FileRead file = readRegularFile(classFolder + name);
        if (journal.outcome != FileRead::Read || file.outcome != FileRead::Read
            || !agreeingJournal(journal.bytes, file.bytes))
            continue;
        lock.whileLocked(classFolder, name, false, [&] { reconcile(classFolder, name, lock); });
    }
}

} // namespace pupils

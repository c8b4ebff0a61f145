/*
 * Settles what interrupted saves left in a class folder. resolveInterruptedSaves first collects
 * the pupils concerned, then takes each one's lock, lets resolveInterruptedSave place the
 * temporary copy, and rereads the pupil's file to drop older copies it now contains. Two
 * comparisons decide: completesSave asks whether a copy goes further than the file, isHeldIn
 * whether it adds nothing to it. The journals are reconciled last, against the files as they then
 * stand.
 */
#include "interrupted.h"

#include "journal.h"
#include "journalagreement.h"
#include "pupilfile.h"
#include "pupilformat.h"
#include "pupilpath.h"
#include "regularfile.h"
#include "resultline.h"
#include "workfiles.h"

#include <filesystem>
#include <map>
#include <system_error>
#include <vector>

namespace pupils {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> regularFile(const std::string &path)
{
    FileRead read = readRegularFile(path);
    if (read.outcome != FileRead::Read)
        return std::nullopt;
    return std::move(read.bytes);
}

} // namespace

bool completesSave(std::string_view temporary, const std::optional<std::string> &current)
{
    PupilFile copy;
    // A copy cut in the middle of a line lacks the final line end and is refused here, before any
    // of its lines is compared.
    if (!temporary.ends_with("\r\n") || !parsePupilFile(temporary, copy) || copy.lines.size() < 3
        || copy.lines[0] != newPupilLines()[0])
        return false;
    std::size_t kept = 2; // the history of the current file, which the copy must repeat
    if (current) {
        PupilFile file;
        // The copy must have strictly more lines: one equal to the file completes nothing, and is
        // left for isHeldIn to recognise.
        if (!parsePupilFile(*current, file) || copy.lines.size() <= file.lines.size() || copy.level < file.level)
            return false;
        for (std::size_t i = 2; i < file.lines.size(); ++i)
            if (copy.lines[i] != file.lines[i])
                return false;
        kept = file.lines.size();
    } else {
        kept = 3;
    }
    for (std::size_t i = kept; i < copy.lines.size(); ++i)
        if (!parseResultLine(copy.lines[i]))
            return false;
    return true;
}

bool isHeldIn(std::string_view copy, const std::optional<std::string> &current)
{
    if (copy.empty())
        return true;
    PupilFile file;
    if (!current || !parsePupilFile(*current, file))
        return false;
    const std::vector<std::string> lines = splitLines(copy);
    // Without a line end after it, the last line may be only the beginning of what was being
    // written.
    const bool lastCut = !copy.ends_with('\n') && !copy.ends_with('\r');
    // Also keeps the index into file.lines within range in the loop below.
    if (lines.size() > file.lines.size())
        return false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool cut = lastCut && i + 1 == lines.size();
        if (i == 1) {
            // A level line cut short is not compared, since the digits left of a number say
            // nothing sure about it: 12 may have become 1.
            const std::optional<int> level = levelOfLine(lines[i]);
            if (!cut && (!level || *level > file.level))
                return false;
        } else if (cut ? !file.lines[i].starts_with(lines[i]) : lines[i] != file.lines[i]) {
            return false;
        }
    }
    return true;
}

void resolveInterruptedSave(const std::string &folder, const std::string &name)
{
    const std::string temporary = temporaryPath(folder, name);
    std::error_code error;
    const fs::file_status copyStatus = fs::symlink_status(temporary, error);
    if (!fs::is_regular_file(copyStatus) && !fs::is_symlink(copyStatus))
        return; // no save of ours leaves anything else there
    const std::string path = folder + name;
    const fs::file_status status = fs::symlink_status(path, error);
    const bool pupilFile = fs::is_regular_file(status);
    const std::optional<std::string> copy = regularFile(temporary);
    const std::optional<std::string> current = pupilFile ? regularFile(path) : std::nullopt;
    // A folder or a link under the pupil's name rules out the first branch, so the copy is not
    // moved over it. The last branch also takes a copy that could not be read: it is kept under
    // another name instead of being deleted.
    if (copy && (pupilFile || !fs::exists(status)) && completesSave(*copy, current))
        fs::rename(temporary, path, error);
    else if (copy && isHeldIn(*copy, current))
        fs::remove(temporary, error);
    else
        fs::rename(temporary, setAsidePath(folder, name), error);
}

void resolveInterruptedSaves(const std::string &folder, FileLock &lock)
{
    lock.tidy(folder);
    lock.tidy(journalFolder(folder));
    std::map<std::string, std::vector<std::string>> pupils; // each with its copies set aside
    std::error_code error;
    // Names are only gathered here; renaming and removing wait until the folder has been walked,
    // so the walk does not meet its own changes.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string fileName = entry->path().filename().string();
        // Creates an entry even without copies set aside, so that the pupil's temporary copy gets
        // resolved below.
        if (std::string name = pupilOfTemporary(fileName); staysInFolder(name))
            pupils[name];
        if (std::string name = pupilOfSetAside(fileName); staysInFolder(name))
            pupils[name].push_back(fileName);
    }
    for (const auto &pupil : pupils) {
        // Named apart: a lambda cannot capture structured bindings with every compiler.
        const std::string &name = pupil.first;
        const std::vector<std::string> &copies = pupil.second;
        // When the lock cannot be taken the work does not run, and this pupil's copies stay as
        // they are while the loop goes on to the next.
        lock.whileLocked(folder, name, false, [&] {
            resolveInterruptedSave(folder, name);
            const std::string path = folder + name;
            std::error_code ignored;
            // Read after the temporary copy was resolved, as that may just have put a newer file
            // in place.
            const std::optional<std::string> current
                = fs::is_regular_file(fs::symlink_status(path, ignored)) ? regularFile(path) : std::nullopt;
            for (const std::string &copyName : copies) {
                const std::optional<std::string> copy = regularFile(folder + copyName);
                if (copy && isHeldIn(*copy, current))
                    fs::remove(folder + copyName, ignored);
            }
        });
    }
    // Must follow the loop: a journal entry with points that finds no match in the pupil's file is
    // dropped, which would happen to a game still waiting in a temporary copy.
    reconcileJournals(folder, lock);
}

} // namespace pupils

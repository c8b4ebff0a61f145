/*
 * Writes and reads the journal's text lines and adds new ones to a pupil's journal. journalLine
 * and parseJournalLine are each other's counterpart and must change together, down to the two
 * ending words they share. Reading is tolerant: readJournal counts a line it cannot parse and goes
 * on. Recording is strict: recordInJournal takes the lock, reads the present bytes, appends one
 * line and replaces the whole file, and a failure on the way is thrown as a PupilError.
 */
#include "journal.h"

#include "core/activities.h"
#include "fileerror.h"
#include "pupilerror.h"
#include "pupilformat.h"
#include "pupilpath.h"
#include "shownname.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace pupils {
namespace {

constexpr std::string_view timeUp = "terminee";
constexpr std::string_view leftEarly = "quittee";
constexpr char separator = ';';

// The fields of a line, split at each separator.
std::vector<std::string_view> fieldsOf(std::string_view line)
{
    // Empty fields are kept, so "a;;b" gives three fields and an empty line gives one;
    // parseJournalLine relies on this when it counts them.
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t end = line.find(separator, start);
        // At the last field end is npos; the oversized length is cut by substr to what remains.
        fields.push_back(line.substr(start, end - start));
        if (end == std::string_view::npos)
            return fields;
        start = end + 1;
    }
}

// A whole field as a non-negative number.
std::optional<long long> numberOf(std::string_view field)
{
    long long value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // from_chars stops quietly at the first character that is no digit, so "12x" is caught by the
    // end test; a number too large for long long comes back as an error.
    if (error != std::errc() || end != field.data() + field.size() || field.empty() || value < 0)
        return std::nullopt;
    return value;
}

// "YYYY-MM-DDTHH:MM:SS", each part of its exact width.
std::optional<std::chrono::local_seconds> timeOf(std::string_view text)
{
    // The length is tested first, which makes the fixed positions after it valid to index.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    const auto part = [&](std::size_t at, std::size_t width) { return numberOf(text.substr(at, width)); };
    const auto y = part(0, 4), mo = part(5, 2), d = part(8, 2), h = part(11, 2), mi = part(14, 2), s = part(17, 2);
    // 24:00:00 and a leap second, 23:59:60, are both refused.
    if (!y || !mo || !d || !h || !mi || !s || *h > 23 || *mi > 59 || *s > 59)
        return std::nullopt;
    const std::chrono::year_month_day day{std::chrono::year(int(*y)), std::chrono::month(unsigned(*mo)),
                                          std::chrono::day(unsigned(*d))};
    // Refuses dates the calendar does not have, such as 30 February.
    if (!day.ok())
        return std::nullopt;
    return std::chrono::local_days(day) + std::chrono::hours(*h) + std::chrono::minutes(*mi) + std::chrono::seconds(*s);
}

// The journal's bytes as they are on disk; empty when there is no journal yet.
std::string currentBytes(const std::string &path, const std::string &name)
{
    // Cleared first, so that a value left by an earlier call is not taken for the cause of this
    // failure.
    errno = 0;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        // Only a missing file counts as an empty journal. Treating another failure so would make
        // recordInJournal replace the existing games with a single line.
        if (errno == ENOENT)
            return {};
        throw PupilError("Le journal de « " + shownName(name)
                         + " » ne peut pas être ouvert : " + fileErrorText(errno ? errno : EIO) + ".");
    }
    std::string bytes;
    try {
        bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    } catch (const std::exception &) {
        // Turns an exception during the read into the stream's bad state, so that both kinds of
        // failure end in the PupilError below and a partial text is not returned.
        file.setstate(std::ios::badbit);
    }
    if (file.bad())
        throw PupilError("Le journal de « " + shownName(name) + " » n'a pas pu être lu jusqu'au bout.");
    return bytes;
}

} // namespace

std::string journalLine(const JournalEntry &entry)
{
    // Midnight of the day the game ended; what remains after subtracting it is the time of day,
    // also for dates before 1970.
    const auto day = std::chrono::floor<std::chrono::days>(entry.ended);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss time(entry.ended - day);
    // Large enough for the widest values: 21 characters of date and time, three ints of 11, a
    // 64-bit duration of 20 and five separators make 79.
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d;%d;%d;%d;%lld;", int(date.year()),
                  unsigned(date.month()), unsigned(date.day()), int(time.hours().count()), int(time.minutes().count()),
                  int(time.seconds().count()), entry.level, entry.activity, entry.points,
                  static_cast<long long>(entry.duration.count()));
    return text + std::string(entry.end == JournalEntry::End::TimeUp ? timeUp : leftEarly);
}

std::optional<JournalEntry> parseJournalLine(std::string_view line)
{
    const std::vector<std::string_view> fields = fieldsOf(line);
    if (fields.size() != 6)
        return std::nullopt;
    const auto ended = timeOf(fields[0]);
    const auto level = numberOf(fields[1]);
    const auto activity = numberOf(fields[2]);
    const auto points = numberOf(fields[3]);
    const auto duration = numberOf(fields[4]);
    // The bounds are tested on the long long values, before the casts to int below could change
    // them. Level 0 passes, whereas activity 0 does not.
    if (!ended || !level || !activity || !points || !duration || *level > 1000 || *activity < 1
        || *activity > core::lastRecordedNumber() || *points > 1'000'000
        || (fields[5] != timeUp && fields[5] != leftEarly))
        return std::nullopt;
    return JournalEntry{*ended,
                        int(*level),
                        int(*activity),
                        int(*points),
                        std::chrono::seconds(*duration),
                        fields[5] == timeUp ? JournalEntry::End::TimeUp : JournalEntry::End::LeftEarly};
}

Journal readJournal(std::string_view bytes)
{
    Journal journal;
    for (const std::string &line : splitLines(bytes)) {
        // A blank line is neither an entry nor counted as unreadable.
        if (line.empty())
            continue;
        if (std::optional<JournalEntry> entry = parseJournalLine(line))
            journal.entries.push_back(*entry);
        else
            ++journal.unreadableLines;
    }
    return journal;
}

std::string journalFolder(const std::string &classFolder) { return classFolder + ".~journal/"; }

void recordInJournal(FileWriter &writer, FileLock &lock, const std::string &classFolder,
                     const std::string &pupilFileName, const JournalEntry &entry)
{
    const std::string folder = journalFolder(classFolder);
    // Checked before the lock is asked for, since the name also serves to make the lock.
    if (!canNameFile(folder, pupilFileName))
        throw PupilError("« " + shownName(pupilFileName) + " » ne peut pas avoir de journal.");
    const std::optional<std::string> lockFailure = lock.whileLocked(folder, pupilFileName, false, [&] {
        const std::string path = folder + pupilFileName;
        // Read inside the lock: bytes read earlier could miss a line another program has added
        // since, and the replace would erase it.
        std::string bytes = currentBytes(path, pupilFileName);
        // Closes a last line that was cut short, so that the new entry does not run into it; the
        // fragment stays as a line of its own.
        if (!bytes.empty() && bytes.back() != '\n')
            bytes += '\n';
        bytes += journalLine(entry) + '\n';
        if (const auto cause = writer.replace(path, bytes))
            throw PupilError("Le journal de « " + shownName(pupilFileName) + " » n'a pas pu être écrit : " + *cause);
    });
    if (lockFailure)
        throw PupilError("Le journal de « " + shownName(pupilFileName) + " » n'a pas pu être écrit : " + *lockFailure);
}

} // namespace pupils

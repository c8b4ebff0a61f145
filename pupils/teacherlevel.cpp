/*
 * Writes, recognises and applies the line that records a level set by a teacher. The writer and
 * the parser share the same fixed pieces of text, so both follow when one of these changes.
 * Applying a change clamps the level, then, under the lock of the pupil's file, resolves an
 * interrupted save, reads the file, edits its lines in memory and replaces it. A failed lock and a
 * failed replacement both reach the caller as a PupilError.
 */
#include "teacherlevel.h"

#include "core/activities.h"
#include "interrupted.h"
#include "pupilerror.h"
#include "pupilfile.h"
#include "pupilformat.h"
#include "shownname.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace pupils {
namespace {

constexpr std::string_view opening = "Niveau fixé par l'enseignant : ";
constexpr std::string_view dated = " — le ";
constexpr std::string_view signedBy = " par ";
// The parser cuts the time out by this width, so it must match what timeText prints.
constexpr std::size_t timeWidth = 19; // "2026-12-15T10:32:05"

std::string timeText(std::chrono::local_seconds when)
{
    // floor, unlike a cast, rounds down before 1970 too, which keeps the time of day non-negative.
    const auto day = std::chrono::floor<std::chrono::days>(when);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss time(when - day);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d", int(date.year()), unsigned(date.month()),
                  unsigned(date.day()), int(time.hours().count()), int(time.minutes().count()),
                  int(time.seconds().count()));
    return text;
}

std::optional<int> numberOf(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: from_chars stops without error at the "a" of "2a", so its
    // end is compared with the text's.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

std::optional<std::chrono::local_seconds> timeOf(std::string_view text)
{
    // The length is tested first, so the fixed positions read after it exist.
    if (text.size() != timeWidth || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':'
        || text[16] != ':')
        return std::nullopt;
    const auto part = [&](std::size_t at, std::size_t width) { return numberOf(text.substr(at, width)); };
    const auto y = part(0, 4), mo = part(5, 2), d = part(8, 2), h = part(11, 2), mi = part(14, 2), s = part(17, 2);
    if (!y || !mo || !d || !h || !mi || !s || *h > 23 || *mi > 59 || *s > 59)
        return std::nullopt;
    const std::chrono::year_month_day day{std::chrono::year(*y), std::chrono::month(unsigned(*mo)),
                                          std::chrono::day(unsigned(*d))};
    // Refuses a month 13 or a 30 February, which the digits alone let through.
    if (!day.ok())
        return std::nullopt;
    return std::chrono::local_days(day) + std::chrono::hours(*h) + std::chrono::minutes(*mi)
        + std::chrono::seconds(*s);
}

} // namespace

// The activity indexes the table unchecked, so it must be a valid row. The name comes last because
// it is free text: the parser takes everything after " par " as the name, spaces included.
std::string teacherLevelLine(const TeacherLevel &change)
{
    return std::string(opening) + std::string(core::activities[change.activity].key) + ' '
        + std::to_string(change.level) + std::string(dated) + timeText(change.when) + std::string(signedBy)
        + change.who;
}

std::optional<TeacherLevel> parseTeacherLevelLine(std::string_view line)
{
    if (!line.starts_with(opening))
        return std::nullopt;
    line.remove_prefix(opening.size());
    // The key ends at the first space, so no activity's key may contain one. In "droite 2 — le
    // ..." the key is "droite" and the level is what stands between that space and the dash.
    const std::size_t space = line.find(' ');
    const std::size_t dash = line.find(dated);
    if (space == std::string_view::npos || dash == std::string_view::npos || dash < space)
        return std::nullopt;
    const std::optional<std::size_t> activity = core::activityWithKey(line.substr(0, space));
    const std::optional<int> level = numberOf(line.substr(space + 1, dash - space - 1));
    const std::string_view rest = line.substr(dash + dated.size());
    const std::optional<std::chrono::local_seconds> when = timeOf(rest.substr(0, timeWidth));
    // The time must be tested before the last substr: a valid one proves that rest holds at least
    // 19 bytes, and substr throws when it starts past the end.
    if (!activity || !level || !when || !rest.substr(timeWidth).starts_with(signedBy))
        return std::nullopt;
    return TeacherLevel{*activity, *level, *when, std::string(rest.substr(timeWidth + signedBy.size()))};
}

void setTeacherLevel(FileWriter &writer, FileLock &lock, const std::string &folder, const std::string &name,
                     const TeacherLevel &change)
{
    const core::ActivityRow &row = core::activities[change.activity];
    TeacherLevel kept = change;
    // The level line and the added line both use this clamped copy, so they agree. With a
    // lastLevel of 5, a level of 9 becomes 5 and 0 becomes 1.
    kept.level = std::clamp(change.level, 1, row.lastLevel);
    const std::optional<std::string> lockFailure = lock.whileLocked(folder, name, false, [&] {
        // Must come before the read, so that the edit starts from the resolved file.
        resolveInterruptedSave(folder, name);
        PupilFile file = readPupilFile(folder + name, name);
        // The file's second line is its level line; other activities leave it untouched and rely
        // on the added line alone.
        if (row.onLevelLine)
            file.lines[1] = std::to_string(kept.level);
        file.lines.push_back(teacherLevelLine(kept));
        if (const auto cause = writer.replace(folder + name, fileText(file.lines)))
            throw PupilError("Le niveau de « " + shownName(name) + " » n'a pas pu être enregistré : " + *cause);
    });
    if (lockFailure)
        throw PupilError("Le niveau de « " + shownName(name) + " » n'a pas pu être enregistré : " + *lockFailure);
}

} // namespace pupils

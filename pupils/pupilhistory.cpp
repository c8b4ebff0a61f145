/*
 * Sorts the lines of a pupil file into games, teacher's levels and unreadable lines. The two
 * header lines are checked first, and a failure there returns an unrecognised history with no
 * lines. After them, each line goes to one list at most, and its position in the file is kept only
 * when it is unreadable.
 */
#include "pupilhistory.h"

#include "activities.h"
#include "pupilformat.h"
#include "windows1252.h"

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view levelHeader = "Ton niveau :";
constexpr std::string_view resultsHeader = "Tes résultats :";

std::string_view withoutTrailingBlanks(std::string_view text)
{
    const std::size_t end = text.find_last_not_of(" \t");
    return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

} // namespace

PupilHistory readPupilHistory(std::string_view bytes)
{
    PupilHistory history;
    if (bytes.starts_with(byteOrderMark))
        bytes.remove_prefix(byteOrderMark.size());
    history.lines = pupils::splitLines(bytes);
    // The size test also protects the access to the second line and the subtraction in the reserve
    // below.
    if (history.lines.size() < 2 || withoutTrailingBlanks(history.lines[0]) != levelHeader) {
        history.lines.clear();
        return history;
    }
    const std::optional<int> level = pupils::levelOfLine(history.lines[1]);
    if (!level) {
        history.lines.clear();
        return history;
    }
    history.recognised = true;
    history.level = *level;
    history.games.reserve(history.lines.size() - 2);
    for (std::size_t i = 2; i < history.lines.size(); ++i) {
        const std::string_view line = withoutTrailingBlanks(history.lines[i]);
        std::optional<ResultLine> game = parseResultLine(line);
        // Only bytes that are not valid UTF-8 are tried as Windows-1252; converting valid UTF-8
        // would garble its accents.
        if (!game && !pupils::isUtf8(line))
            game = parseResultLine(pupils::utf8FromWindows1252(line));
        // Tested before the game, so a line that could be read both ways counts as a teacher's
        // level.
        if (std::optional<pupils::TeacherLevel> set = pupils::parseTeacherLevelLine(line))
            history.teacherLevels.push_back(std::move(*set));
        else if (game)
            (pupils::isStripsActivity(game->activity) ? history.games : history.otherActivityGames)
                .push_back(std::move(*game));
        else if (!line.empty() && !(i == 2 && line == resultsHeader))
            history.unreadableLines.push_back(i);
    }
    return history;
}

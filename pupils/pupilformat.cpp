/*
 * Converts between a file's bytes and its lines, and extracts the level from one line; splitting
 * accepts several line ends but joining writes only CR LF, so a round trip can change the bytes.
 */
#include "pupilformat.h"

#include "core/wholenumber.h"

namespace pupils {

std::vector<std::string> splitLines(std::string_view contents)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Stopping at the size means that a final line end adds no empty line after it.
    while (start < contents.size()) {
        const std::size_t end = contents.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(contents.substr(start));
            break;
        }
        lines.emplace_back(contents.substr(start, end - start));
        // CR LF counts as one end, while two CRs in a row enclose an empty line.
        const bool crlf = contents[end] == '\r' && end + 1 < contents.size() && contents[end + 1] == '\n';
        start = end + (crlf ? 2 : 1);
    }
    return lines;
}

std::string fileText(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

std::optional<int> levelOfLine(std::string_view line)
{
    constexpr std::string_view blanks = " \t";
    const std::size_t start = line.find_first_not_of(blanks);
    if (start == std::string_view::npos)
        return std::nullopt;
    const std::string_view number = line.substr(start, line.find_last_not_of(blanks) + 1 - start);
    return core::wholeNumber(number);
}

} // namespace pupils

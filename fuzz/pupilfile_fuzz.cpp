// The pupil-file reader on any bytes: it keeps every byte that is not a line end, its lines
// come back unchanged once written, and a level it reads is written back the same.

#include "pupils/pupilformat.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view contents(reinterpret_cast<const char *>(data), size);
    const std::vector<std::string> lines = pupils::splitLines(contents);

    std::size_t bytes = 0;
    for (const std::string &line : lines) {
        if (line.find_first_of("\r\n") != std::string::npos)
            std::abort();
        bytes += line.size();
        const std::optional<int> level = pupils::levelOfLine(line);
        if (level && pupils::levelOfLine(std::to_string(*level)) != level)
            std::abort();
    }
    const auto lineEnds
        = std::size_t(std::count_if(contents.begin(), contents.end(), [](char c) { return c == '\r' || c == '\n'; }));
    if (bytes + lineEnds != size)
        std::abort();
    if (pupils::splitLines(pupils::fileText(lines)) != lines)
        std::abort();
    return 0;
}

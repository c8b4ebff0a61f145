// The reading of an interrupted save's copy on any bytes: the input is a copy and a current
// file, split at its first NUL. Whatever the bytes, nothing crashes; a current file that reads
// as a pupil's holds itself and every beginning of itself (a copy cut anywhere), which is what
// lets the game remove such copies; a copy that completes a save is never a copy the file
// already holds.

#include "pupils/interrupted.h"
#include "pupils/pupilfile.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const std::size_t split = input.find('\0');
    const std::string_view copy = input.substr(0, split);
    const std::string current(split == std::string_view::npos ? std::string_view() : input.substr(split + 1));

    const bool held = pupils::isHeldIn(copy, current);
    if (held && !copy.empty() && pupils::completesSave(copy, current))
        std::abort();
    pupils::PupilFile file;
    if (pupils::parsePupilFile(current, file)) {
        for (std::size_t cut = 0; cut <= current.size(); ++cut)
            if (!pupils::isHeldIn(std::string_view(current).substr(0, cut), current))
                std::abort();
    }
    return 0;
}

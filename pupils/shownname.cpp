#include "shownname.h"

#include <array>
#include <cstdint>

namespace pupils {
namespace {

// Windows-1252 from 0x80 to 0x9F; 0 where the code page leaves a byte undefined.
constexpr std::array<char32_t, 32> windows1252 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

void appendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

} // namespace

bool isUtf8(std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = std::uint8_t(bytes[i]);
        int more = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
        if (more < 0 || i + std::size_t(more) >= bytes.size())
            return false;
        char32_t c = more == 0 ? lead : lead & (0x3F >> more);
        for (int k = 1; k <= more; ++k) {
            const auto next = std::uint8_t(bytes[i + std::size_t(k)]);
            if ((next & 0xC0) != 0x80)
                return false;
            c = (c << 6) | (next & 0x3F);
        }
        const char32_t least[] = {0, 0x80, 0x800, 0x10000};
        if (c < least[more] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return false;
        i += std::size_t(more) + 1;
    }
    return true;
}

std::string shownName(std::string_view fileName)
{
    if (isUtf8(fileName))
        return std::string(fileName);
    std::string shown;
    for (const char byte : fileName) {
        const auto b = std::uint8_t(byte);
        const char32_t c = b < 0x80 || b >= 0xA0 ? b : windows1252[b - 0x80];
        appendUtf8(shown, c == 0 ? 0xFFFD : c);
    }
    return shown;
}

} // namespace pupils

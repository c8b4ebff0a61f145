/*
 * Tells whether bytes are valid UTF-8, and converts Windows-1252 bytes to UTF-8. The conversion
 * does not look at what it is given: text already in UTF-8 would be encoded a second time, so the
 * check has to come first.
 */
#include "windows1252.h"

#include <array>

namespace pupils {

namespace {

// The characters of bytes 0x80 to 0x9F; every other byte is the character of its own number.
constexpr std::array<char32_t, 32> upperControls{0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
                                                 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

// Covers code points up to 0xFFFF, enough for the table's values and for single bytes. U+00E9
// becomes C3 A9, and U+20AC becomes E2 82 AC.
void appendUtf8(std::string &text, char32_t c)
{
    if (c < 0x80) {
        text += char(c);
    } else if (c < 0x800) {
        text += char(0xC0 | (c >> 6));
        text += char(0x80 | (c & 0x3F));
    } else {
        text += char(0xE0 | (c >> 12));
        text += char(0x80 | ((c >> 6) & 0x3F));
        text += char(0x80 | (c & 0x3F));
    }
}

} // namespace

bool isUtf8(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        std::size_t length = 0;
        char32_t c = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            c = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            c = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            c = lead & 0x07;
        } else {
            return false;
        }
        // Tested before the following bytes are read. In "Zo\xE9" the lead E9 announces three
        // bytes and one is left, so the text is not UTF-8.
        if (i + length > bytes.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            c = (c << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and code points past Unicode's last are no UTF-8.
        constexpr std::array<char32_t, 5> smallest{0, 0, 0x80, 0x800, 0x10000};
        // The table is indexed by sequence length: C0 80 decodes to 0, below the 0x80 that two
        // bytes must reach.
        if (c < smallest[length] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
            return false;
        i += length;
    }
    // Empty text and plain ASCII end here too.
    return true;
}

std::string utf8FromWindows1252(std::string_view bytes)
{
    std::string text;
    // Only a starting size: a character from the table can take three bytes, and the string then
    // grows.
    text.reserve(bytes.size() * 2);
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        // The range test keeps the index between 0 and 31.
        appendUtf8(text, b >= 0x80 && b < 0xA0 ? upperControls[b - 0x80] : char32_t(b));
    }
    return text;
}

} // namespace pupils

#pragma once

// Lines once saved by an old Windows editor, in its own 8-bit encoding, read as text again.

#include <string>
#include <string_view>

namespace pupils {

// Whether the bytes are valid UTF-8 (no overlong form, surrogate or code point past Unicode).
bool isUtf8(std::string_view bytes);

// The bytes, each one a Windows-1252 character, in UTF-8. The five bytes it leaves undefined
// become U+FFFD.
std::string utf8FromWindows1252(std::string_view bytes);

} // namespace pupils

/*
 * Validates the whole name first: one invalid sequence makes every byte convert.
 */
#include "shownname.h"

#include "windows1252.h"

namespace pupils {

std::string shownName(std::string_view fileName)
{
    return isUtf8(fileName) ? std::string(fileName) : utf8FromWindows1252(fileName);
}

} // namespace pupils

#include "savefilewriter.h"

#include "toolkit/savefile.h"

std::optional<std::string> SaveFileWriter::replace(const std::string &path, std::string_view contents)
{
    return toolkit::replaceFile(path, contents);
}

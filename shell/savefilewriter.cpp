#include "savefilewriter.h"

#include "pupils/fileerror.h"
#include "pupils/workfiles.h"
#include "toolkit/savefile.h"

std::optional<std::string> SaveFileWriter::replace(const std::string &path, std::string_view contents)
{
    const std::size_t slash = path.rfind('/') + 1; // pupil paths are folder + name, the folder ending with '/'
    const std::string temporary = pupils::temporaryPath(path.substr(0, slash), path.substr(slash));
    if (const auto failure = toolkit::replaceFile(path, temporary, contents))
        return pupils::fileErrorText(failure->systemError, failure->creating);
    return std::nullopt;
}

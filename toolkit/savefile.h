#pragma once

#include "boundary.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace toolkit {

// Why a file could not be written: the system's error number, whether it was the folder that
// refused a new file, or the path found to be something other than a regular file.
struct FileFailure
{
    int systemError = 0;
    bool creating = false;
    std::string notRegular;
    bool overtaken = false; // stillOurs() said no: the file was left as it was
};

// Writes contents to the file at path through the temporary file given (in the same folder,
// under a name of the caller's choosing, so that an interrupted save can be recognised),
// flushed to the disk, then renamed over path in one step. Whatever fails (a full disk, a
// folder without write access, the process killed), the file at path is either the previous
// one, whole, or the new one. The new file keeps the permissions and the owner of the file it
// replaces; a symbolic link or a folder at path is never replaced, nor written through, and
// nothing but a regular file at path or at the temporary's name is ever opened (a named pipe
// there is refused at once, never waited on). Paths are bytes, used as they are (they need not
// be UTF-8). When stillOurs is given, it is asked just before the rename: when it says no (the
// lock of the file was taken over by another program), nothing is renamed, and the temporary
// file is removed only while it still holds these contents (the other program's may be there).
std::optional<FileFailure> replaceFile(const std::string &path, const std::string &temporary, std::string_view contents,
                                       const std::function<bool()> &stillOurs = {});

} // namespace toolkit

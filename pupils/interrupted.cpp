#include "interrupted.h"

#include "pupilfile.h"
#include "pupilpath.h"
#include "resultline.h"
#include "workfiles.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

namespace pupils {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> regularFile(const std::string &path)
{
    std::error_code error;
    if (!fs::is_regular_file(fs::symlink_status(path, error)))
        return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    return std::string{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

} // namespace

bool completesSave(std::string_view temporary, const std::optional<std::string> &current)
{
    PupilFile copy;
    if (!temporary.ends_with("\r\n") || !parsePupilFile(temporary, copy) || copy.lines.size() < 3
        || copy.lines[0] != newPupilLines()[0])
        return false;
    std::size_t kept = 2; // the history of the current file, which the copy must repeat
    if (current) {
        PupilFile file;
        if (!parsePupilFile(*current, file) || copy.lines.size() <= file.lines.size() || copy.level < file.level)
            return false;
        for (std::size_t i = 2; i < file.lines.size(); ++i)
            if (copy.lines[i] != file.lines[i])
                return false;
        kept = file.lines.size();
    } else {
        kept = 3;
    }
    for (std::size_t i = kept; i < copy.lines.size(); ++i)
        if (!parseResultLine(copy.lines[i]))
            return false;
    return true;
}

void resolveInterruptedSave(const std::string &folder, const std::string &name)
{
    const std::string temporary = temporaryPath(folder, name);
    std::error_code error;
    const fs::file_status copyStatus = fs::symlink_status(temporary, error);
    if (!fs::is_regular_file(copyStatus) && !fs::is_symlink(copyStatus))
        return; // no save of ours leaves a folder there
    const std::string path = folder + name;
    const fs::file_status status = fs::symlink_status(path, error);
    const bool linkOrFolder = fs::is_symlink(status) || fs::is_directory(status);
    const std::optional<std::string> copy = regularFile(temporary);
    if (copy && !linkOrFolder && completesSave(*copy, regularFile(path)))
        fs::rename(temporary, path, error);
    else
        fs::rename(temporary, setAsidePath(folder, name), error);
}

void resolveInterruptedSaves(const std::string &folder, FileLock &lock)
{
    std::vector<std::string> pupils;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::string name = pupilOfTemporary(entry->path().filename().string());
        if (nomConfine(name))
            pupils.push_back(std::move(name));
    }
    for (const std::string &name : pupils)
        lock.whileLocked(folder, name, false, [&] { resolveInterruptedSave(folder, name); });
}

} // namespace pupils

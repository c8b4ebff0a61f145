/*
 * Builds the names of the work files kept beside a pupil's file and reads the pupil's name back
 * out of them. Both directions use the same prefix and suffix constants, so a suffix changed here
 * changes for the builders and the readers together. The path builders join the folder and the
 * prefix directly, so the folder passed in must already end with its separator. Only
 * setAsidePath() looks at the disk; the rest is work on strings.
 */
#include "workfiles.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace pupils {
namespace {

constexpr std::string_view prefix = ".~";
constexpr std::string_view temporarySuffix = ".tmp";
constexpr std::string_view lockSuffix = ".lock";
constexpr std::string_view setAsideSuffix = ".interrompu";
constexpr std::size_t longestFileName = 255;

// The pupil's name inside a work file's name "<prefix><name><suffix><digits>", or an empty one.
std::string pupilOf(std::string_view fileName, std::string_view suffix, bool numbered)
{
    if (!isWorkFile(fileName))
        return {};
    std::string_view rest = fileName.substr(prefix.size());
    // With numbered set, ".~Zoe7.interrompu2" loses its final 2, then the suffix, and gives
    // "Zoe7": digits inside the pupil's own name stay, as they stand before the suffix.
    if (numbered)
        while (!rest.empty() && rest.back() >= '0' && rest.back() <= '9')
            rest.remove_suffix(1);
    // A bare ".~.lock" has no name between prefix and suffix and counts as no pupil's file.
    if (!rest.ends_with(suffix) || rest.size() == suffix.size())
        return {};
    return std::string(rest.substr(0, rest.size() - suffix.size()));
}

} // namespace

bool isWorkFile(std::string_view fileName) { return fileName.starts_with(prefix); }

bool workNamesFit(std::string_view name)
{
    // The longest suffix is ".interrompu", 11 bytes, so with the prefix's 2 a name may take 242
    // bytes. These are bytes, not letters: an accented letter in UTF-8 takes two or more.
    const std::size_t longestSuffix = std::max({temporarySuffix.size(), lockSuffix.size(), setAsideSuffix.size()});
    return prefix.size() + name.size() + longestSuffix <= longestFileName;
}

bool isLockName(std::string_view fileName) { return !pupilOf(fileName, lockSuffix, false).empty(); }

std::string pupilOfTemporary(std::string_view fileName) { return pupilOf(fileName, temporarySuffix, false); }

std::string pupilOfSetAside(std::string_view fileName) { return pupilOf(fileName, setAsideSuffix, true); }

std::string temporaryPath(const std::string &folder, const std::string &name)
{
    return folder + std::string(prefix) + name + std::string(temporarySuffix);
}

std::string lockPath(const std::string &folder, const std::string &name)
{
    return folder + std::string(prefix) + name + std::string(lockSuffix);
}

std::string setAsidePath(const std::string &folder, const std::string &name)
{
    const std::string base = folder + std::string(prefix) + name + std::string(setAsideSuffix);
    std::string path = base;
    std::error_code ignored;
    // symlink_status() looks at a link itself, so a link whose target is gone still counts as a
    // name in use.
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(path, ignored)); ++n)
        path = base + std::to_string(n);
    return path;
}

} // namespace pupils

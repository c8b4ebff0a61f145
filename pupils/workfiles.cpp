#include "workfiles.h"

#include <filesystem>
#include <system_error>

namespace pupils {
namespace {

constexpr std::string_view prefix = ".~";
constexpr std::string_view temporarySuffix = ".tmp";

} // namespace

bool isWorkFile(std::string_view fileName) { return fileName.starts_with(prefix); }

std::string pupilOfTemporary(std::string_view fileName)
{
    if (!isWorkFile(fileName) || !fileName.ends_with(temporarySuffix)
        || fileName.size() <= prefix.size() + temporarySuffix.size())
        return {};
    return std::string(fileName.substr(prefix.size(), fileName.size() - prefix.size() - temporarySuffix.size()));
}

std::string temporaryPath(const std::string &folder, const std::string &name)
{
    return folder + std::string(prefix) + name + std::string(temporarySuffix);
}

std::string lockPath(const std::string &folder, const std::string &name)
{
    return folder + std::string(prefix) + name + ".lock";
}

std::string setAsidePath(const std::string &folder, const std::string &name)
{
    const std::string base = folder + std::string(prefix) + name + ".interrompu";
    std::string path = base;
    std::error_code ignored;
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(path, ignored)); ++n)
        path = base + std::to_string(n);
    return path;
}

} // namespace pupils

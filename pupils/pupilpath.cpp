#include "pupilpath.h"

#include <filesystem>
#include <system_error>

namespace pupils {

bool staysInFolder(std::string_view name)
{
    using namespace std::string_view_literals;
    return !name.empty() && name != "."sv && name != ".."sv && name.find_first_of("/\\\0"sv) == std::string_view::npos;
}

bool pathTooLong(const std::string &folder, const std::string &name)
{
    return folder.size() + name.size() > longestPath;
}

bool canNameFile(const std::string &folder, const std::string &name)
{
    return staysInFolder(name) && !pathTooLong(folder, name);
}

// A symbolic link is not a pupil's file, wherever it points: the game never reads or writes
// through one.
bool hasPupilFile(const std::string &folder, const std::string &name)
{
    std::error_code ignored;
    return canNameFile(folder, name)
        && std::filesystem::is_regular_file(std::filesystem::symlink_status(folder + name, ignored));
}

} // namespace pupils

#include "locktoken.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <random>
#include <unistd.h>
#include <vector>

namespace toolkit {
namespace {

// Field 22 of /proc/<pid>/stat: when the process started, in clock ticks since boot. Empty
// when the process is gone or the system does not tell.
std::string startTime(long pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    std::getline(stat, text);
    // The command's name, in parentheses, may hold spaces: fields are counted after it.
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos)
        return {};
    std::size_t at = close + 2; // field 3
    for (int field = 3; field < 22; ++field) {
        const std::size_t space = text.find(' ', at);
        if (space == std::string::npos)
            return {};
        at = space + 1;
    }
    return text.substr(at, text.find(' ', at) - at);
}

std::string randomHex()
{
    std::random_device device;
    char text[17];
    std::snprintf(text, sizeof text, "%08x%08x", unsigned(device()), unsigned(device()));
    return text;
}

// The lines of a lock's content, each ended by '\n'; a line without its end is not counted.
std::vector<std::string_view> wholeLines(std::string_view content)
{
    std::vector<std::string_view> lines;
    for (std::size_t end; (end = content.find('\n')) != std::string_view::npos;) {
        lines.push_back(content.substr(0, end));
        content.remove_prefix(end + 1);
    }
    return lines;
}

} // namespace

std::string hostName()
{
    char name[HOST_NAME_MAX + 1] = {};
    ::gethostname(name, sizeof name - 1);
    return name;
}

const LockToken &ownToken()
{
    static LockToken token;
    const long pid = long(::getpid());
    if (token.pid != pid) {
        token.pid = pid;
        token.host = hostName();
        token.started = startTime(pid);
        token.text
            = std::to_string(pid) + "\nfractions\n" + token.host + "\n" + token.started + "\n" + randomHex() + "\n";
    }
    return token;
}

LockToken parseToken(std::string_view content)
{
    LockToken token;
    const std::vector<std::string_view> lines = wholeLines(content);
    if (lines.size() < 3 || lines[1] != "fractions")
        return token;
    const std::string pid(lines[0]);
    char *end = nullptr;
    const long value = std::strtol(pid.c_str(), &end, 10);
    if (pid.empty() || *end != '\0' || value <= 0)
        return token;
    token.pid = value;
    token.host = lines[2];
    token.started = lines.size() > 3 ? std::string(lines[3]) : std::string();
    token.text = content;
    return token;
}

bool ownerGone(const LockToken &token)
{
    if (token.pid <= 0 || token.host != hostName())
        return false;
    if (::kill(pid_t(token.pid), 0) != 0 && errno == ESRCH)
        return true;
    return !token.started.empty() && startTime(token.pid) != token.started;
}

} // namespace toolkit

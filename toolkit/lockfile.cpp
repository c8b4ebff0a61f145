#include "lockfile.h"

#include "writeall.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace toolkit {
namespace {

using Clock = std::chrono::system_clock;

// A lock whose content could not be read is left by a program killed between making it and
// writing it, which takes microseconds.
constexpr std::chrono::seconds emptyLockStale{2};

std::string hostName()
{
    char name[HOST_NAME_MAX + 1] = {};
    ::gethostname(name, sizeof name - 1);
    return name;
}

// The content of a lock: who holds it.
std::string lockContent() { return std::to_string(::getpid()) + "\nfractions\n" + hostName() + "\n"; }

std::string folderOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

// Errors that say the folder cannot make the lock at all, whichever way it is tried.
bool refusedEverywhere(int error)
{
    return error == EEXIST || error == ENOSPC || error == EDQUOT || error == EROFS || error == EACCES
        || error == ENAMETOOLONG || error == EIO || error == ENOENT || error == ENOTDIR;
}

// A lock file that is ours: its descriptor, kept open to recognise the file at release.
class HeldLock
{
public:
    HeldLock(std::string path, int fd)
        : path_(std::move(path))
        , fd_(fd)
    { }
    HeldLock(const HeldLock &) = delete;
    HeldLock &operator=(const HeldLock &) = delete;
    // Removes the lock, unless another program took it over meanwhile as left behind.
    ~HeldLock()
    {
        struct stat ours = {}, there = {};
        if (::fstat(fd_, &ours) == 0 && ::lstat(path_.c_str(), &there) == 0 && ours.st_dev == there.st_dev
            && ours.st_ino == there.st_ino)
            ::unlink(path_.c_str());
        ::close(fd_);
    }

private:
    std::string path_;
    int fd_;
};

// A file without a name, linked under the lock's name once written: nothing is ever seen
// at that name but a whole lock. Returns the descriptor, or minus the error.
int publishUnnamed(const std::string &path, const std::string &content)
{
    const int fd = ::open(folderOf(path).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
    if (fd < 0)
        return -errno;
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (!writeAll(fd, content) || ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) != 0) {
        const int error = errno;
        ::close(fd);
        return -error;
    }
    return fd;
}

// The same through a named file written first, for folders that make no unnamed file (some
// network shares). A kill between the two steps leaves that file, whose name the listing skips.
int publishNamed(const std::string &path, const std::string &content)
{
    const std::string staging = folderOf(path) + ".~verrou." + hostName() + "." + std::to_string(::getpid());
    const int fd = ::open(staging.c_str(), O_CREAT | O_TRUNC | O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0)
        return -errno;
    const bool linked = writeAll(fd, content) && ::link(staging.c_str(), path.c_str()) == 0;
    const int error = errno;
    ::unlink(staging.c_str());
    if (!linked) {
        ::close(fd);
        return -error;
    }
    return fd;
}

// Where files cannot be linked at all: made in place, then written.
int publishInPlace(const std::string &path, const std::string &content)
{
    const int fd = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0)
        return -errno;
    if (!writeAll(fd, content)) {
        const int error = errno;
        ::close(fd);
        ::unlink(path.c_str());
        return -error;
    }
    return fd;
}

int publish(const std::string &path)
{
    const std::string content = lockContent();
    int result = publishUnnamed(path, content);
    if (result < 0 && !refusedEverywhere(-result))
        result = publishNamed(path, content);
    if (result < 0 && !refusedEverywhere(-result))
        result = publishInPlace(path, content);
    return result;
}

enum class Holder { Gone, Alive, Left, NotAFile };

// Who holds the lock at path now.
Holder holder(const std::string &path, std::chrono::milliseconds stale, struct stat &status)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? Holder::Gone : errno == ELOOP || errno == ENXIO ? Holder::NotAFile : Holder::Alive;
    char buffer[512];
    ssize_t size = -1;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode))
        size = ::read(fd, buffer, sizeof buffer);
    const bool regular = S_ISREG(status.st_mode);
    ::close(fd);
    if (!regular)
        return Holder::NotAFile;
    const auto age = Clock::now() - Clock::from_time_t(status.st_mtim.tv_sec);
    const std::string content(buffer, std::size_t(std::max<ssize_t>(size, 0)));
    const std::size_t firstEnd = content.find('\n');
    const std::size_t secondEnd = content.find('\n', firstEnd == std::string::npos ? firstEnd : firstEnd + 1);
    const std::size_t thirdEnd = content.find('\n', secondEnd == std::string::npos ? secondEnd : secondEnd + 1);
    if (thirdEnd == std::string::npos)
        return age > emptyLockStale ? Holder::Left : Holder::Alive;
    if (age > stale)
        return Holder::Left;
    if (content.substr(secondEnd + 1, thirdEnd - secondEnd - 1) != hostName())
        return Holder::Alive;
    const long pid = std::strtol(content.c_str(), nullptr, 10);
    return pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH ? Holder::Left : Holder::Alive;
}

} // namespace

Locked runLocked(const std::string &path, std::chrono::milliseconds wait, std::chrono::milliseconds stale,
                 const std::function<void()> &work)
{
    std::error_code ignored;
    std::filesystem::create_directories(folderOf(path), ignored);
    const auto deadline = Clock::now() + wait;
    std::chrono::milliseconds pause{1};
    for (;;) {
        struct stat status = {};
        if (::lstat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
            return {Locked::NotAFile};
        const int fd = publish(path);
        if (fd >= 0) {
            const HeldLock held(path, fd);
            work();
            return {Locked::Ran};
        }
        if (-fd != EEXIST)
            return {Locked::Refused, -fd};
        switch (holder(path, stale, status)) {
        case Holder::NotAFile:
            return {Locked::NotAFile};
        case Holder::Left: {
            // Removed only if it is still the lock judged left, not one made since; one that
            // cannot be removed (a folder where only its owner may) is waited for.
            struct stat now = {};
            const bool same
                = ::lstat(path.c_str(), &now) == 0 && now.st_dev == status.st_dev && now.st_ino == status.st_ino;
            if (!same || ::unlink(path.c_str()) == 0)
                continue;
            break;
        }
        case Holder::Gone:
            continue;
        case Holder::Alive:
            break;
        }
        if (Clock::now() >= deadline)
            return {Locked::Busy};
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds{50});
    }
}

} // namespace toolkit

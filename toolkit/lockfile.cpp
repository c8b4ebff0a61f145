#include "lockfile.h"

#include "locktoken.h"
#include "writeall.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace toolkit {
namespace {

using Clock = std::chrono::system_clock;
using Steady = std::chrono::steady_clock;

// A lock whose content is not whole is left by a program killed between making it and writing
// it, which takes microseconds.
constexpr std::chrono::seconds emptyLockStale{2};

// The names of the files a lock's making and taking over use for a moment:
// ".~verrou.<process id>.<random>.<computer>".
constexpr std::string_view workPrefix = ".~verrou.";

std::string folderOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "./" : path.substr(0, slash + 1);
}

// A name of this program's own beside the lock at path, never used before.
std::string workPath(const std::string &path)
{
    static std::random_device random;
    char unique[9];
    std::snprintf(unique, sizeof unique, "%08x", unsigned(random()));
    return folderOf(path) + std::string(workPrefix) + std::to_string(ownToken().pid) + "." + unique + "."
        + ownToken().host;
}

// Errors that say the folder cannot make the lock at all, whichever way it is tried.
bool refusedEverywhere(int error)
{
    return error == EEXIST || error == ENOSPC || error == EDQUOT || error == EROFS || error == EACCES
        || error == ENAMETOOLONG || error == EIO || error == ENOENT || error == ENOTDIR;
}

// What is at a lock's name, looked at without following a link nor waiting on a pipe.
struct Seen
{
    enum Kind { Gone, NotAFile, Unreadable, Read };
    Kind kind = Gone;
    std::string content; // when Read
    struct stat status = {};
};

Seen look(const std::string &path)
{
    Seen seen;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT || (error != ELOOP && error != ENXIO && ::lstat(path.c_str(), &seen.status) != 0))
            return seen; // gone, or gone since
        // Not opened, yet a regular file: another user's, say.
        seen.kind
            = error != ELOOP && error != ENXIO && S_ISREG(seen.status.st_mode) ? Seen::Unreadable : Seen::NotAFile;
        return seen;
    }
    seen.kind = Seen::NotAFile;
    if (::fstat(fd, &seen.status) == 0 && S_ISREG(seen.status.st_mode)) {
        seen.kind = Seen::Read;
        char buffer[4096];
        for (ssize_t n; seen.content.size() < 65536 && (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                seen.kind = Seen::Unreadable;
                break;
            }
            seen.content.append(buffer, std::size_t(n));
        }
    }
    ::close(fd);
    return seen;
}

bool isOurs(const Seen &seen) { return seen.kind == Seen::Read && seen.content == ownToken().text; }

// The same lock as seen before: a whole lock's content is unique; any other is known by its
// size and time as well.
bool sameLock(const Seen &a, const Seen &b)
{
    if (a.kind != b.kind || a.content != b.content)
        return false;
    if (a.kind == Seen::Read && parseToken(a.content).pid > 0)
        return true;
    return a.status.st_size == b.status.st_size && a.status.st_mtim.tv_sec == b.status.st_mtim.tv_sec
        && a.status.st_mtim.tv_nsec == b.status.st_mtim.tv_nsec;
}

// Whether a record lock is held on the file at path, by whichever program.
bool recordLocked(const std::string &path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct flock probe = {};
    probe.l_type = F_RDLCK;
    probe.l_whence = SEEK_SET;
    const bool held = ::fcntl(fd, F_OFD_GETLK, &probe) == 0 && probe.l_type != F_UNLCK;
    ::close(fd);
    return held;
}

void holdRecordLock(int fd)
{
    struct flock lock = {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    ::fcntl(fd, F_OFD_SETLK, &lock); // where the folder has none, the lock file alone keeps it
}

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

// The same through a named file written first, linked (or renamed where the folder refuses
// links, never over another file) under the lock's name; for folders that make no unnamed
// file (network shares, FUSE). The named file is removed on every path; one left by a kill is
// removed by removeLeftLockFiles.
int publishNamed(const std::string &path, const std::string &content)
{
    const std::string staging = workPath(path);
    const int fd = ::open(staging.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0)
        return -errno;
    bool published = false, renamed = false;
    int error = 0;
    if (!writeAll(fd, content)) {
        error = errno;
    } else if (::link(staging.c_str(), path.c_str()) == 0) {
        published = true;
    } else {
        error = errno;
        if (!refusedEverywhere(error)) {
            renamed = ::renameat2(AT_FDCWD, staging.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0;
            error = renamed ? 0 : errno == EINVAL || errno == ENOSYS ? error : errno;
            published = renamed;
        }
    }
    if (!renamed)
        ::unlink(staging.c_str());
    if (!published) {
        ::close(fd);
        return -error;
    }
    return fd;
}

// Where files can be neither linked nor renamed without replacing: made in place, then
// written. A kill between the two leaves an empty lock, taken over after a few seconds.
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

// Makes the lock, then reads it back: it is this program's only when it holds its content.
int publish(const std::string &path)
{
    const std::string &content = ownToken().text;
    int result = publishUnnamed(path, content);
    if (result < 0 && !refusedEverywhere(-result))
        result = publishNamed(path, content);
    if (result < 0 && !refusedEverywhere(-result))
        result = publishInPlace(path, content);
    if (result >= 0 && !isOurs(look(path))) {
        ::close(result);
        return -EEXIST;
    }
    if (result >= 0)
        holdRecordLock(result);
    return result;
}

enum class Taken { Removed, Changed, Gone, Refused };

// Moves the lock aside under a name of this program's, so that no other program can take it at
// the same time, then removes it when it is still the lock expected; a lock made meanwhile by
// another program is put back.
Taken takeAway(const std::string &path, const Seen &expected, int &error)
{
    const std::string aside = workPath(path);
    if (::rename(path.c_str(), aside.c_str()) != 0) {
        error = errno;
        return error == ENOENT ? Taken::Gone : Taken::Refused;
    }
    const bool same = sameLock(look(aside), expected);
    if (!same && ::link(aside.c_str(), path.c_str()) != 0 && errno != EEXIST
        && ::renameat2(AT_FDCWD, aside.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0)
        return Taken::Changed;
    ::unlink(aside.c_str());
    return same ? Taken::Removed : Taken::Changed;
}

enum class Holder { Gone, Alive, Left, NotAFile };

// Whether the lock seen, unchanged for `unchanged` while waiting, is left behind.
Holder judge(const std::string &path, const Seen &seen, Steady::duration unchanged, std::chrono::milliseconds stale)
{
    if (seen.kind == Seen::Gone)
        return Holder::Gone;
    if (seen.kind == Seen::NotAFile)
        return Holder::NotAFile;
    const LockToken token = seen.kind == Seen::Read ? parseToken(seen.content) : LockToken();
    if (ownerGone(token))
        return Holder::Left;
    const bool whole = token.pid > 0 || seen.kind == Seen::Unreadable;
    const auto dated = Clock::now() - Clock::from_time_t(seen.status.st_mtim.tv_sec);
    const auto age = std::max(std::chrono::duration_cast<Steady::duration>(dated), unchanged);
    if (age <= (whole ? Steady::duration(stale) : Steady::duration(emptyLockStale)))
        return Holder::Alive;
    return recordLocked(path) ? Holder::Alive : Holder::Left;
}

// The lock this program holds: released on every path out, only while it is still its own.
class HeldLock
{
public:
    HeldLock(std::string path, int fd)
        : path_(std::move(path))
        , fd_(fd)
    { }
    HeldLock(const HeldLock &) = delete;
    HeldLock &operator=(const HeldLock &) = delete;
    ~HeldLock()
    {
        const Seen seen = look(path_);
        int ignored = 0;
        if (isOurs(seen))
            takeAway(path_, seen, ignored);
        ::close(fd_);
    }

private:
    std::string path_;
    int fd_;
};

} // namespace

Locked runLocked(const std::string &path, std::chrono::milliseconds wait, std::chrono::milliseconds stale,
                 const std::function<void()> &work)
{
    std::error_code ignored;
    std::filesystem::create_directories(folderOf(path), ignored);
    const auto deadline = Steady::now() + wait;
    std::chrono::milliseconds pause{1};
    Seen watched;
    auto watchedSince = Steady::now();
    int stuck = 0;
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
        const Seen seen = look(path);
        if (!sameLock(seen, watched)) {
            watched = seen;
            watchedSince = Steady::now();
        }
        bool waitNow = false;
        switch (judge(path, seen, Steady::now() - watchedSince, stale)) {
        case Holder::NotAFile:
            return {Locked::NotAFile};
        case Holder::Left: {
            int error = 0;
            if (takeAway(path, seen, error) == Taken::Refused) {
                stuck = error; // a folder where only the lock's owner may remove it
                waitNow = true;
            }
            break;
        }
        case Holder::Gone:
            break;
        case Holder::Alive:
            waitNow = true;
            break;
        }
        if (Steady::now() >= deadline)
            return stuck ? Locked{Locked::Stuck, stuck} : Locked{Locked::Busy};
        if (waitNow) {
            std::this_thread::sleep_for(pause);
            pause = std::min(pause * 2, std::chrono::milliseconds{50});
        }
    }
}

bool holdsLock(const std::string &path) { return isOurs(look(path)); }

void liftIfLeft(const std::string &path, std::chrono::milliseconds stale)
{
    const Seen seen = look(path);
    int ignored = 0;
    if (judge(path, seen, Steady::duration::zero(), stale) == Holder::Left)
        takeAway(path, seen, ignored);
}

void removeLeftLockFiles(const std::string &folder, std::chrono::milliseconds stale)
{
    DIR *directory = ::opendir(folder.c_str());
    if (!directory)
        return;
    const std::string here = hostName();
    while (const dirent *entry = ::readdir(directory)) {
        const std::string_view name = entry->d_name;
        if (!name.starts_with(workPrefix))
            continue;
        // ".~verrou.<process id>.<random>.<computer>"
        const std::string_view rest = name.substr(workPrefix.size());
        const std::size_t first = rest.find('.');
        const std::size_t second = first == std::string_view::npos ? first : rest.find('.', first + 1);
        bool gone = false;
        if (second != std::string_view::npos && rest.substr(second + 1) == here) {
            LockToken token;
            token.pid = std::strtol(std::string(rest.substr(0, first)).c_str(), nullptr, 10);
            token.host = here;
            gone = token.pid > 0 && ownerGone(token);
        }
        struct stat status = {};
        if (::fstatat(::dirfd(directory), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode))
            continue;
        const bool old = Clock::now() - Clock::from_time_t(status.st_mtim.tv_sec) > stale;
        if (gone || old)
            ::unlinkat(::dirfd(directory), entry->d_name, 0);
    }
    ::closedir(directory);
}

} // namespace toolkit

#include "savefile.h"

#include "writeall.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace toolkit {
namespace {

// Closes the descriptor on every path out; the temporary file goes too unless it was renamed.
class Temporary
{
public:
    Temporary(const std::string &path, int fd)
        : path_(path)
        , fd_(fd)
    { }
    ~Temporary()
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (!renamed_)
            ::unlink(path_.c_str());
    }
    int fd() const { return fd_; }
    bool close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }
    void renamed() { renamed_ = true; }
    // Left where it is: another program's may have taken its name since.
    void leave() { renamed_ = true; }

private:
    const std::string &path_;
    int fd_;
    bool renamed_ = false;
};

// The rename is on the disk once the folder that holds it is.
void syncFolder(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

FileFailure systemFailure(int error, bool creating = false)
{
    FileFailure failure;
    failure.systemError = error;
    failure.creating = creating;
    return failure;
}

FileFailure notRegular(const std::string &path)
{
    FileFailure failure;
    failure.notRegular = path;
    return failure;
}

// Whether the regular file at path holds exactly these contents.
bool holds(const std::string &path, std::string_view contents)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status = {};
    std::string found;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && std::uint64_t(status.st_size) == contents.size()) {
        found.resize(contents.size());
        std::size_t at = 0;
        for (ssize_t n; at < found.size() && (n = ::read(fd, found.data() + at, found.size() - at)) > 0;)
            at += std::size_t(n);
        found.resize(at);
    }
    ::close(fd);
    return found == contents;
}

} // namespace

std::optional<FileFailure> replaceFile(const std::string &path, const std::string &temporary, std::string_view contents,
                                       const std::function<bool()> &stillOurs)
{
    struct stat previous = {};
    const bool replacing = ::lstat(path.c_str(), &previous) == 0;
    if (replacing && S_ISLNK(previous.st_mode))
        return systemFailure(ELOOP);
    if (replacing && S_ISDIR(previous.st_mode))
        return systemFailure(EISDIR);
    if (replacing && !S_ISREG(previous.st_mode))
        return notRegular(path);
    if (replacing && ::access(path.c_str(), W_OK) != 0)
        return systemFailure(errno); // a file made read-only on purpose stays as it is
    struct stat found = {};
    if (::lstat(temporary.c_str(), &found) == 0 && !S_ISREG(found.st_mode))
        return notRegular(temporary);
    // Without waiting: a named pipe put there since would otherwise block until read.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0 && (errno == ENXIO || errno == ELOOP))
        return notRegular(temporary);
    if (fd < 0)
        return systemFailure(errno, true);
    if (::fstat(fd, &found) != 0 || !S_ISREG(found.st_mode)) {
        ::close(fd);
        return notRegular(temporary);
    }
    Temporary file(temporary, fd);
    if (replacing) {
        // Root may give the file back to its owner; anyone else keeps the file as theirs.
        [[maybe_unused]] const bool given = ::geteuid() == 0 && ::fchown(fd, previous.st_uid, previous.st_gid) == 0;
        if (::fchmod(fd, previous.st_mode & 07777) != 0)
            return systemFailure(errno);
    }
    if (!writeAll(fd, contents) || ::fsync(fd) != 0 || !file.close())
        return systemFailure(errno);
    if (stillOurs && !stillOurs()) {
        if (!holds(temporary, contents))
            file.leave();
        FileFailure failure;
        failure.overtaken = true;
        return failure;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0)
        return systemFailure(errno);
    file.renamed();
    syncFolder(path);
    return std::nullopt;
}

} // namespace toolkit

/*
 * Reads a whole regular file into memory, up to a size limit, and reports how it went as an
 * outcome instead of throwing. The file is opened first and then examined through its descriptor,
 * so the file checked is the one read.
 */
#include "regularfile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pupils {
namespace {

// Owns a descriptor and closes it on every return path; copying is deleted because two owners
// would close it twice.
class Descriptor
{
public:
    explicit Descriptor(int fd)
        : fd_(fd)
    { }
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

FileRead failed(FileRead::Outcome outcome, int systemError = 0)
{
    FileRead read;
    read.outcome = outcome;
    read.systemError = systemError;
    return read;
}

} // namespace

FileRead readRegularFile(const std::string &path, std::int64_t largest)
{
    // O_NONBLOCK keeps the open from waiting on a pipe without a writer; O_NOFOLLOW refuses a link
    // as the last part of the path, with ELOOP, reported below as not regular.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0)
        return errno == ELOOP ? failed(FileRead::NotRegular) : failed(FileRead::Failed, errno);
    struct stat status = {};
    if (::fstat(file.get(), &status) != 0)
        return failed(FileRead::Failed, errno);
    if (!S_ISREG(status.st_mode))
        return failed(FileRead::NotRegular);
    // A size equal to the limit is accepted.
    if (status.st_size > largest) {
        FileRead read = failed(FileRead::TooBig);
        read.size = status.st_size;
        return read;
    }
    FileRead read;
    // The file may grow while it is read: never past the limit.
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        // A signal interrupted the read before any byte arrived, so it is tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return failed(FileRead::Failed, errno);
        if (n == 0)
            break;
        // Checked before appending, so the bytes held never exceed the limit.
        if (std::int64_t(read.bytes.size()) + n > largest)
            return failed(FileRead::TooBig);
        read.bytes.append(buffer, std::size_t(n));
    }
    read.outcome = FileRead::Read;
    read.size = std::int64_t(read.bytes.size());
    return read;
}

} // namespace pupils

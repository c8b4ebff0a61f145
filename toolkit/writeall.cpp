/*
 * Writes a buffer to a descriptor, dropping from its front what each write() took.
 */
#include "writeall.h"

#include <cerrno>
#include <unistd.h>

namespace toolkit {

bool writeAll(int fd, std::string_view contents)
{
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A write() that returns 0 sets no errno, so EIO replaces a stale value.
            errno = written < 0 ? errno : EIO;
            return false;
        }
        contents.remove_prefix(std::size_t(written));
    }
    return true;
}

} // namespace toolkit

#pragma once

#include <cstdint>
#include <string>

namespace pupils {

// The largest file read as a pupil's file: a pupil's file of a thousand games is under 100 KB.
constexpr std::int64_t largestPupilFile = 16 * 1024 * 1024;

// What reading a file gave: its bytes, or why they were not read.
struct FileRead
{
    enum Outcome {
        Read,
        NotRegular, // a folder, a link, a named pipe, a device: never opened for reading
        TooBig, // larger than the limit given: not read at all
        Failed, // the system refused (systemError)
    };
    Outcome outcome = Failed;
    int systemError = 0;
    std::int64_t size = 0;
    std::string bytes;
};

// The bytes of the regular file at path, when it is no larger than `largest`. Never blocks on
// a named pipe or a device, never follows a link: the file is opened without following one and
// without waiting, and only read once the open file is known to be a regular file.
FileRead readRegularFile(const std::string &path, std::int64_t largest = largestPupilFile);

} // namespace pupils

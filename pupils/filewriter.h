#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pupils {

// How a pupil file is written: the window provides it (an atomic replace), tests may fake it.
class FileWriter
{
public:
    virtual ~FileWriter() = default;
    // Puts contents at path in one step: afterwards the file is either the previous one, whole,
    // or the new one. Returns the cause of a failure in French, or nothing once replaced.
    virtual std::optional<std::string> replace(const std::string &path, std::string_view contents) = 0;
};

} // namespace pupils

#pragma once

#include <functional>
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

    // The same, but the new file takes the old one's place only when stillOurs() says yes just
    // before: a save whose lock another program took over (this one having stalled) leaves the
    // file as that program wrote it.
    virtual std::optional<std::string> replaceWhile(const std::string &path, std::string_view contents,
                                                    const std::function<bool()> &stillOurs)
    {
        if (!stillOurs())
            return "le verrou du fichier a été repris par un autre programme";
        return replace(path, contents);
    }
};

} // namespace pupils

#pragma once

#include "pupils/filewriter.h"

// Pupil files written through the toolkit's atomic replace, by way of the temporary file the
// pupils' rules name, so that an interrupted save is found again.
class SaveFileWriter : public pupils::FileWriter
{
public:
    std::optional<std::string> replace(const std::string &path, std::string_view contents) override;
    std::optional<std::string> replaceWhile(const std::string &path, std::string_view contents,
                                            const std::function<bool()> &stillOurs) override;
};

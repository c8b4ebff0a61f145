#pragma once

#include "pupils/filewriter.h"

// Pupil files written through the toolkit's atomic replace.
class SaveFileWriter : public pupils::FileWriter
{
public:
    std::optional<std::string> replace(const std::string &path, std::string_view contents) override;
};

#pragma once

// A pupil file writer that writes nothing: it remembers each file it was given, and fails
// with the cause given when there is one.

#include "pupils/filewriter.h"

#include <optional>
#include <string>
#include <vector>

class FakeWriter : public pupils::FileWriter
{
public:
    struct Written
    {
        std::string path;
        std::string contents;
    };

    explicit FakeWriter(std::optional<std::string> failure = std::nullopt)
        : failure_(std::move(failure))
    {
    }

    std::optional<std::string> replace(const std::string &path, std::string_view contents) override
    {
        if (failure_)
            return failure_;
        written.push_back({path, std::string(contents)});
        return std::nullopt;
    }

    std::vector<Written> written;

private:
    std::optional<std::string> failure_;
};

#pragma once

// Stand-ins for the window's file writer and lock: a writer that writes nothing, remembering
// each file it was given and failing with the cause given when there is one, and a lock that
// is always free, as for one program alone.

#include "pupils/filelock.h"
#include "pupils/filewriter.h"

#include <functional>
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
    { }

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

class FreeLock : public pupils::FileLock
{
public:
    std::optional<std::string> whileLocked(const std::string &, const std::string &, bool,
                                           const std::function<void()> &work) override
    {
        work();
        return std::nullopt;
    }
};

#pragma once

// The computer of the game's core alone, for its tests and the benchmark: pupil files written
// straight to disk, a lock always free, a fixed date, decimal separator and clock.

#include "engine/surroundings.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Writes pupil files straight to disk, or fails with the cause given; a lock always free.
class PlainComputer : public engine::Surroundings
{
public:
    std::optional<std::string> failure; // every write fails so while set

    pupils::FileWriter &writer() override { return writer_; }
    pupils::FileLock &lock() override { return lock_; }
    std::string today() override { return "15/12/2026"; }
    std::string decimalSeparator() override { return ","; }
    std::chrono::local_seconds now() override { return clock; }

    std::chrono::local_seconds clock{std::chrono::local_days{std::chrono::December / 15 / 2026}
                                     + std::chrono::hours{10}};

private:
    class Writer : public pupils::FileWriter
    {
    public:
        explicit Writer(PlainComputer &computer)
            : computer_(computer)
        { }
        std::optional<std::string> replace(const std::string &path, std::string_view contents) override
        {
            if (computer_.failure)
                return computer_.failure;
            std::ofstream(path, std::ios::binary | std::ios::trunc)
                .write(contents.data(), std::streamsize(contents.size()));
            return std::nullopt;
        }

    private:
        PlainComputer &computer_;
    };
    class Lock : public pupils::FileLock
    {
    public:
        std::optional<std::string> whileLocked(const std::string &folder, const std::string &, bool,
                                               const std::function<void()> &work) override
        {
            std::filesystem::create_directories(folder);
            work();
            return std::nullopt;
        }
    };
    Writer writer_{*this};
    Lock lock_;
};

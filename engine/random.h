#pragma once

#include <random>

namespace engine {

// The game's uniform source of chance, passed to whatever draws, so that tests can seed it.
class Random
{
public:
    explicit Random(unsigned seed = std::random_device{}())
        : engine_(seed)
    { }
    // 0 <= r < k, every value equally likely; k >= 1.
    int below(int k) { return std::uniform_int_distribution<int>(0, k - 1)(engine_); }

private:
    std::mt19937 engine_;
};

} // namespace engine

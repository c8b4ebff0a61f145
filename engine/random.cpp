/*
 * Draws from one generator shared by the whole program, which both seeding functions reset; until
 * one is called, every run gives the same sequence.
 */
#include "random.h"

#include <chrono>
#include <random>

namespace {

std::mt19937 &generator()
{
    static std::mt19937 engine;
    return engine;
}

} // namespace

int Random(int k)
{
    return std::uniform_int_distribution<int>(0, k - 1)(generator());
}

void Randomize()
{
    generator().seed(static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count()));
}

void RandSeed(unsigned seed)
{
    generator().seed(seed);
}

#pragma once

#include <chrono>
#include <cstdio>
#include <string>

// One printed figure: "name value unit ratio", the ratio against a floor measured in the same run.
inline void printFigure(const std::string &name, double value, const std::string &unit, double floor)
{
    std::printf("%s %.3f %s %.2f\n", name.c_str(), value, unit.c_str(), floor > 0 ? value / floor : 0.0);
    std::fflush(stdout);
}

// Wall time of one call, in milliseconds.
template<class Work>
double millisecondsOf(Work &&work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The best of several runs of one piece of work, in milliseconds: the least disturbed run.
template<class Work>
double bestOf(int runs, Work &&work)
{
    double best = 1e300;
    for (int i = 0; i < runs; ++i) {
        const double ms = millisecondsOf(work);
        best = ms < best ? ms : best;
    }
    return best;
}

#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

// A measurement that could not be taken: the benchmark stops with an error, never a figure.
struct BenchError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// One printed figure: "name value unit ratio", the ratio against a floor measured in the same run.
inline void printFigure(const std::string &name, double value, const std::string &unit, double floor)
{
    if (!(floor > 0))
        throw BenchError(name + ": its floor is " + std::to_string(floor));
    std::printf("%s %.3f %s %.2f\n", name.c_str(), value, unit.c_str(), value / floor);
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

// Every run of one measurement; figures are printed as their least, middle and greatest value.
class Samples
{
public:
    void add(double value) { values_.push_back(value); }
    bool empty() const { return values_.empty(); }
    double min() const { return sorted().front(); }
    double max() const { return sorted().back(); }
    double median() const
    {
        const std::vector<double> all = sorted();
        const std::size_t n = all.size();
        return n % 2 ? all[n / 2] : (all[n / 2 - 1] + all[n / 2]) / 2;
    }

private:
    std::vector<double> sorted() const
    {
        if (values_.empty())
            throw BenchError("a figure without any run");
        std::vector<double> all = values_;
        std::sort(all.begin(), all.end());
        return all;
    }
    std::vector<double> values_;
};

// name_min, name_median and name_max, each against the same statistic of the floor.
inline void printSpread(const std::string &name, const Samples &value, const std::string &unit, const Samples &floor)
{
    printFigure(name + "_min", value.min(), unit, floor.min());
    printFigure(name + "_median", value.median(), unit, floor.median());
    printFigure(name + "_max", value.max(), unit, floor.max());
}

// A floor printed against itself, then the figure against it.
inline void printWithFloor(const std::string &name, const Samples &value, const std::string &unit, const Samples &floor)
{
    printSpread(name + "_floor", floor, unit, floor);
    printSpread(name, value, unit, floor);
}

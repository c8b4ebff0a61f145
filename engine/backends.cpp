/*
 * Builds one backend for each activity by calling the factory found at the same index as its row.
 * Each call makes new objects, which the caller owns.
 */
#include "backends.h"

#include "comparisonbackend.h"
#include "equalfractionsbackend.h"
#include "numberlinebackend.h"
#include "stripsbackend.h"

#include <array>

namespace engine {

namespace {

// The backend keeps a reference to row, which must outlive it, as the rows of the table do.
template<class Rules>
std::unique_ptr<Backend> make(const core::ActivityRow &row)
{
    return std::make_unique<Rules>(row);
}

// The rules of each row of core::activities, at the row's index.
constexpr std::array<std::unique_ptr<Backend> (*)(const core::ActivityRow &), core::activities.size()> rules{
    make<StripsBackend>,
    make<NumberLineBackend>,
    make<EqualFractionsBackend>,
    make<ComparisonBackend>,
};

} // namespace

std::vector<std::unique_ptr<Backend>> makeBackends()
{
    std::vector<std::unique_ptr<Backend>> backends;
    // Only the index ties a row to its rules: reordering one array means reordering the other.
    for (std::size_t i = 0; i < core::activities.size(); ++i)
        backends.push_back(rules[i](core::activities[i]));
    return backends;
}

} // namespace engine

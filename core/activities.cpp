/*
 * Searches over the table of activities, each a scan from its first row: a row is found by a
 * recorded number or by its key, and recordedName() goes through the row to the name.
 */
#include "activities.h"

#include <algorithm>

namespace core {

std::optional<std::size_t> activityRecording(int number)
{
    for (std::size_t i = 0; i < activities.size(); ++i)
        if (activities[i].records(number))
            return i;
    return std::nullopt;
}

std::optional<std::size_t> activityWithKey(std::string_view key)
{
    for (std::size_t i = 0; i < activities.size(); ++i)
        if (activities[i].key == key)
            return i;
    return std::nullopt;
}

std::optional<std::string_view> recordedName(int number)
{
    const std::optional<std::size_t> row = activityRecording(number);
    if (!row)
        return std::nullopt;
    // The row's own first number is taken off: 2 gives index 2 - 1 = 1.
    return activities[*row].recordedNames[std::size_t(number - activities[*row].firstNumber)];
}

int lastRecordedNumber()
{
    int last = 0;
    for (const ActivityRow &row : activities)
        last = std::max(last, row.lastNumber());
    return last;
}

} // namespace core

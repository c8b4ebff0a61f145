#pragma once

// The game's activities, one row each: what the pupil chooses, what a pupil file and a
// journal record of its games, and how many levels it has. The game, the pupil files and the
// teacher's view all read this table; nothing else lists the activities.

#include <array>
#include <optional>
#include <string_view>

namespace core {

struct ActivityRow
{
    std::string_view key; // stable, for settings files ("droite")
    std::string_view title; // as the window and the teacher's view name it
    std::string_view shortTitle; // a column header of the teacher's view
    // The numbers its result lines and journal entries record, from firstNumber, each with
    // the name a result line writes. Only the strips game has two: cutting a strip (1), then
    // representing a fraction of it (2), its levels 1-5 and 6-10.
    int firstNumber;
    std::array<std::string_view, 2> recordedNames;
    int lastLevel;
    // The strips game's level is the pupil file's level line; the others' are read back from
    // their result lines.
    bool onLevelLine;

    constexpr int lastNumber() const { return recordedNames[1].empty() ? firstNumber : firstNumber + 1; }
    constexpr bool records(int number) const { return number >= firstNumber && number <= lastNumber(); }
};

inline constexpr std::array<ActivityRow, 4> activities{{
    {"bandes", "Les bandes unité", "Bandes", 1,
     {"Fractionner une unité", "Isoler une fraction inférieure à l'unité"}, 10, true},
    {"droite", "La droite graduée", "Droite", 3, {"La droite graduée", ""}, 4, false},
    {"egales", "Fractions égales", "Égales", 4, {"Fractions égales", ""}, 4, false},
    {"comparer", "Comparer des fractions", "Comparer", 5, {"Comparer des fractions", ""}, 6, false},
}};

// The row of the strips game, whose level is the file's level line.
constexpr const ActivityRow &stripsGame() { return activities[0]; }

// The index in activities of the row recording number, if any.
std::optional<std::size_t> activityRecording(int number);

// The index of the row with this key, if any.
std::optional<std::size_t> activityWithKey(std::string_view key);

// The name a result line writes for a recorded number; nothing for a number no row records.
std::optional<std::string_view> recordedName(int number);

// The highest number any row records.
int lastRecordedNumber();

} // namespace core

#pragma once

#include "fraction.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

// One exercise of the number line or of equal fractions.
struct ActivityExercise
{
    enum class Task {
        PlacePoint, // cut the line and move the marker onto target
        ReadPoint, // write the fraction at the mark, the line cut in pieces
        ShowOnCutStrip, // show target on strips already cut in pieces (per strip)
        CutToShow, // strips cut in target's denominator: show target with pieces of 1/pieces
    };
    Task task = Task::PlacePoint;
    Fraction target;
    int units = 1; // the line's length, or the count of unit strips
    int pieces = 0; // see Task
    std::string instruction;

    bool operator==(const ActivityExercise &) const = default;
};

// Exercises drawn lately, the latest last: the next draw avoids them.
using RecentExercises = std::vector<ActivityExercise>;
constexpr std::size_t recentExercisesKept = 3;

// An exercise from drawOnce that is none of the recent ones (every level has at least 19 to
// draw from), then kept among them.
ActivityExercise drawAvoidingRecent(RecentExercises &recent, const std::function<ActivityExercise()> &drawOnce);

// The task said again, in other words, as the first step of help.
std::string restatement(const ActivityExercise &exercise);

// The second step of help: the count of equal parts a unit is marked in, where to cut.
int cueDivisions(const ActivityExercise &exercise);

// The count of pieces of the strips to keep in the answer (equal fractions).
int piecesToKeep(const ActivityExercise &exercise);

} // namespace engine

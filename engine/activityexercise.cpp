/*
 * Draws exercises unlike the latest ones and prepares the help for them. drawAvoidingRecent()
 * repeats the caller's draw until it gives a new exercise, then records it in the caller's list.
 * The other functions only read an exercise: its task decides which sentences and which number of
 * parts are given, from the target's denominator or from pieces.
 */
#include "activityexercise.h"

#include "board/board.h"

#include <algorithm>

namespace engine {

namespace {

// The cut buttons' cuts that make count parts: "en 4" as "en 2, puis encore en 2"; "en 6" as
// "en 2, puis en 3". A count the buttons have is said as it is.
std::string cutSequence(int count)
{
    std::string said;
    int last = 0;
    for (int k : board::Board::cutSizes) {
        // For 4, the size 2 is taken twice: "en 2", then ", puis encore en 2" since last is 2
        // already. The test count > 1 ends the loop for 0, which any size divides.
        for (; count % k == 0 && count > 1; count /= k) {
            said += said.empty() ? "en " : (k == last ? ", puis encore en " : ", puis en ");
            said += std::to_string(k);
            last = k;
        }
    }
    return said;
}

} // namespace

// Two exercises are the same only if all their fields are, the instruction included.
ActivityExercise drawAvoidingRecent(RecentExercises &recent, const std::function<ActivityExercise()> &drawOnce)
{
    const auto isRecent = [&recent](const ActivityExercise &drawn) {
        return std::find(recent.begin(), recent.end(), drawn) != recent.end();
    };
    ActivityExercise exercise = drawOnce();
    // Bounded, so that a draw always ends; the chance that all fail is negligible.
    for (int tries = 0; tries < 100 && isRecent(exercise); ++tries)
        exercise = drawOnce();
    recent.push_back(exercise);
    // One exercise enters at each call, so dropping the first, the oldest, keeps the list at
    // three.
    if (recent.size() > recentExercisesKept)
        recent.erase(recent.begin());
    return exercise;
}

std::string restatement(const ActivityExercise &exercise)
{
    const std::string n = std::to_string(exercise.target.numerator);
    const std::string d = std::to_string(exercise.target.denominator);
    const std::string pieces = std::to_string(exercise.pieces);
    switch (exercise.task) {
    case ActivityExercise::Task::PlacePoint:
        return "Coupe la droite " + cutSequence(exercise.target.denominator) + " : chaque unité est alors en " + d
            + " morceaux égaux.\rPuis avance le repère de " + n
            + (exercise.target.numerator > 1 ? " graduations" : " graduation") + " depuis 0.";
    case ActivityExercise::Task::ReadPoint:
        return "Chaque unité est coupée en " + pieces
            + " morceaux : c'est le nombre du bas.\rCompte les graduations de 0 jusqu'au point rouge : "
              "c'est le nombre du haut.";
    case ActivityExercise::Task::ShowOnCutStrip:
        return n + "/" + d + ", c'est " + n + " morceau" + (exercise.target.numerator > 1 ? "x" : "")
            + " quand la bande est coupée en " + d + ".\rIci elle est coupée en " + pieces
            + " : garde les morceaux qui font la même longueur, efface les autres.";
    // The strip is cut already, so only the ratio is said: from 1/3 to 1/6, 6 / 3 = 2, "en 2".
    case ActivityExercise::Task::CutToShow:
        return "Pour avoir des morceaux de 1/" + pieces + ", coupe chaque morceau de 1/" + d + " "
            + cutSequence(exercise.pieces / exercise.target.denominator)
            + " (« Tout » avant chaque coupe).\rPuis garde ce qui fait " + n + "/" + d + " de la bande.";
    }
    return {};
}

// For 2/3 to show in sixths the cue is 6, the cut to reach; for 1/2 on a strip cut in 8 it is 2,
// the parts to look for.
int cueDivisions(const ActivityExercise &exercise)
{
    switch (exercise.task) {
    case ActivityExercise::Task::PlacePoint:
    case ActivityExercise::Task::ShowOnCutStrip:
        return exercise.target.denominator;
    case ActivityExercise::Task::ReadPoint:
    case ActivityExercise::Task::CutToShow:
        return exercise.pieces;
    }
    return 1;
}

// pieces must be a multiple of the denominator, or the division drops a remainder: 3/4 in eighths
// keeps 3 * (8 / 4) = 6.
int piecesToKeep(const ActivityExercise &exercise)
{
    return exercise.target.numerator * (exercise.pieces / exercise.target.denominator);
}

} // namespace engine

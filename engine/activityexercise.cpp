#include "activityexercise.h"

#include "activitylevels.h"

#include <algorithm>
#include <numeric>

namespace engine {

namespace {

ActivityExercise drawOnce(Activity activity, int level, Random &random)
{
    const ActivityLevel row = activityLevel(activity, level);
    ActivityExercise exercise;
    exercise.units = row.units;
    const int d = 2 + random.below(row.maxDenominator - 1);
    if (activity == Activity::NumberLine) {
        exercise.target = {1 + random.below(row.units * d - 1), d};
        const bool reading = random.below(2) == 1;
        exercise.task = reading ? ActivityExercise::Task::ReadPoint : ActivityExercise::Task::PlacePoint;
        exercise.pieces = d;
        exercise.instruction = reading ? " Quelle fraction montre le point rouge ? Écris-la."
                                       : " Place le repère sur " + exercise.target.text() + ".";
        return exercise;
    }
    // The fraction to show is in lowest terms: the strip shows it in other pieces.
    do
        exercise.target = {1 + random.below(d - 1), d};
    while (std::gcd(exercise.target.numerator, d) != 1);
    exercise.pieces = d * (2 + random.below(maxPieces / d - 1));
    const bool cutting = row.cutToShow && (!row.showOnCut || random.below(2) == 1);
    exercise.task = cutting ? ActivityExercise::Task::CutToShow : ActivityExercise::Task::ShowOnCutStrip;
    exercise.instruction = cutting ? " Montre " + exercise.target.text() + " de la bande avec des morceaux de 1/"
            + std::to_string(exercise.pieces) + "."
                                   : " Montre " + exercise.target.text() + " de la bande coupée en "
            + std::to_string(exercise.pieces) + " morceaux.";
    return exercise;
}

} // namespace

ActivityExercise drawActivityExercise(Activity activity, int level, RecentExercises &recent, Random &random)
{
    const auto isRecent = [&recent](const ActivityExercise &drawn) {
        return std::find(recent.begin(), recent.end(), drawn) != recent.end();
    };
    ActivityExercise exercise = drawOnce(activity, level, random);
    // Bounded, so that a draw always ends; the chance that all fail is negligible.
    for (int tries = 0; tries < 100 && isRecent(exercise); ++tries)
        exercise = drawOnce(activity, level, random);
    recent.push_back(exercise);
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
        return "Coupe chaque unité en " + d + " morceaux égaux,\rpuis avance le repère de " + n
            + (exercise.target.numerator > 1 ? " graduations" : " graduation") + " depuis 0.";
    case ActivityExercise::Task::ReadPoint:
        return "Chaque unité est coupée en " + pieces
            + " morceaux : c'est le nombre du bas.\rCompte les graduations de 0 jusqu'au point rouge : "
              "c'est le nombre du haut.";
    case ActivityExercise::Task::ShowOnCutStrip:
        return n + "/" + d + ", c'est " + n + " morceau" + (exercise.target.numerator > 1 ? "x" : "")
            + " quand la bande est coupée en " + d + ".\rIci elle est coupée en " + pieces
            + " : garde les morceaux qui font la même longueur, efface les autres.";
    case ActivityExercise::Task::CutToShow:
        return "Pour avoir des morceaux de 1/" + pieces + ", coupe chaque morceau de 1/" + d + " en "
            + std::to_string(exercise.pieces / exercise.target.denominator) + ".\rPuis garde ce qui fait " + n + "/" + d
            + " de la bande.";
    }
    return {};
}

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

int piecesToKeep(const ActivityExercise &exercise)
{
    return exercise.target.numerator * (exercise.pieces / exercise.target.denominator);
}

} // namespace engine

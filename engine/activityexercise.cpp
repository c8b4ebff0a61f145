#include "activityexercise.h"

#include <algorithm>

namespace engine {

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

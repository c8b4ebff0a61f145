#pragma once

// The strips game's rules as the game plays them: its level, exercise waiting and draw memory.

#include "engine/gameplay.h"
#include "engine/stripsbackend.h"

inline const engine::StripsGame &strips(const engine::GamePlay &play)
{
    return dynamic_cast<const engine::StripsBackend &>(play.backend(0)).rules();
}

#include "core/activities.h"
#include "engine/equalfractionsbackend.h"
#include "engine/numberlinebackend.h"

// The rows of the table of activities the tests play.
namespace row {
inline const std::size_t strips = *core::activityWithKey("bandes");
inline const std::size_t numberLine = *core::activityWithKey("droite");
inline const std::size_t equalFractions = *core::activityWithKey("egales");
inline const std::size_t comparison = *core::activityWithKey("comparer");
} // namespace row

// The number line's or equal fractions' exercise waiting, as the activity played draws it.
inline const engine::ActivityExercise &activityExercise(const engine::GamePlay &play)
{
    if (const auto *line = dynamic_cast<const engine::NumberLineBackend *>(&play.backend()))
        return line->exercise();
    return dynamic_cast<const engine::EqualFractionsBackend &>(play.backend()).exercise();
}

#pragma once

#include <array>

// What a level sets: its activity, the length of a clock step, the rows of the exercise
// table it draws from, and whether the level set-up shows the piece counter (activity 2
// shows it anyway, with the rest of the selection tools).
struct Niveau
{
    int activite;
    int intervalle; // ms per step of the game clock
    int exerciceMin;
    int exerciceMax;
    bool compteurVisible;
};

// Levels 1 to 10, at index niveau - 1.
inline constexpr std::array<Niveau, 10> tableNiveaux{{
    {1, 2000, 1, 5, false},
    {1, 2500, 1, 20, false},
    {1, 3000, 1, 37, true},
    {1, 3000, 1, 57, true},
    {1, 3500, 21, 57, true},
    {2, 3000, 1, 5, false},
    {2, 3500, 1, 20, false},
    {2, 4000, 1, 37, false},
    {2, 4500, 1, 57, false},
    {2, 5000, 21, 57, false},
}};

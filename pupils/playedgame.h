#pragma once

// A game as the teacher's figures count it, whether the pupil file or the journal tells it.

#include "journal.h"
#include "pupilhistory.h"

#include <chrono>
#include <cstddef>
#include <optional>
#include <vector>

struct PlayedGame
{
    std::optional<std::chrono::sys_days> day; // when the date can be read
    int level = 0;
    int points = 0;
    std::size_t activity = 0; // its row in core::activities
    // What the journal alone knows: when the game ended, how long it lasted, how it ended.
    std::optional<std::chrono::local_seconds> ended;
    std::optional<std::chrono::seconds> duration;
    bool leftEarly = false;
};

// The games of one row of core::activities, oldest first: those of the journal, which knows
// every game, preceded by the file's games dated before the journal's first entry (a journal
// started after the pupil began). Without a journal, or with an empty one, the file's games alone.
std::vector<PlayedGame> activityGames(const PupilHistory &history, const pupils::Journal *journal,
                                      std::size_t activity);

// The strips game's games (activityGames of its row).
std::vector<PlayedGame> playedGames(const PupilHistory &history, const pupils::Journal *journal);

// Games of several activities in one list, oldest first: by day, then by the time the journal
// gives; a game of no readable date stays after the game before it in its activity.
std::vector<PlayedGame> mergedGames(const std::vector<std::vector<PlayedGame>> &perActivity);

#pragma once

// A game as the teacher's figures count it, whether the pupil file or the journal tells it.

#include "journal.h"
#include "pupilhistory.h"

#include <chrono>
#include <optional>
#include <vector>

struct PlayedGame
{
    std::optional<std::chrono::sys_days> day; // when the date can be read
    int level = 0;
    int points = 0;
};

// The strips' games of a pupil, oldest first: those of the journal, which knows every game,
// preceded by the file's games dated before the journal's first entry (a journal started after
// the pupil began). Without a journal, or with an empty one, the file's games alone.
std::vector<PlayedGame> playedGames(const PupilHistory &history, const pupils::Journal *journal);

// The games of one activity with levels of its own (pupils::ownLevelActivities), told the same way.
std::vector<PlayedGame> activityGames(const PupilHistory &history, const pupils::Journal *journal, int activity);

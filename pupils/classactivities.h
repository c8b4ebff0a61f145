#pragma once

// Which activities of core::activities a teacher has opened or closed for a class, kept in the
// class folder in the file ".~activites" (a name no pupil list shows), one line per activity
// closed or opened:
//   droite=fermee
//   egales=ouverte
// the key of the row, then "ouverte" or "fermee". A row the file does not name is open, as is
// every row when there is no file: a class folder of an older game opens everything, and a game
// that does not know the file plays every activity as before.

#include "filewriter.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/activities.h"

namespace pupils {

struct ClassActivities
{
    std::array<bool, core::activities.size()> open; // by row of core::activities

    ClassActivities() { open.fill(true); }
    bool isOpen(std::size_t row) const { return open[row]; }
    bool operator==(const ClassActivities &) const = default;
};

// The settings file's path; folder ends with '/'.
std::string classActivitiesPath(const std::string &folder);

ClassActivities parseClassActivities(std::string_view bytes);
std::string classActivitiesText(const ClassActivities &activities);

// The class's settings, read whenever the game lists its pupils or a pupil is chosen. A missing
// or unreadable file, and lines it does not understand, open what they do not close.
ClassActivities readClassActivities(const std::string &folder);

// Writes the settings by an atomic replace: a game reading them meanwhile finds the old ones or
// the new ones, whole. Returns the cause of a failure in French, or nothing.
std::optional<std::string> writeClassActivities(FileWriter &writer, const std::string &folder,
                                                const ClassActivities &activities);

} // namespace pupils

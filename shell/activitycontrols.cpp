/*
 * Derives an activity's control names from its table row: the key "droite" in row 1 gives
 * "BitDroite" and "MenuItem11".
 */
#include "activitycontrols.h"

#include "core/activities.h"

ActivityControlNames activityControlNames(std::size_t row)
{
    // The row is not checked: it must be a valid index of core::activities.
    const core::ActivityRow &activity = core::activities[row];
    std::string button = "Bit" + std::string(activity.key);
    button[3] = char(button[3] - 'a' + 'A'); // keys are lower-case ASCII
    return {button, "MenuItem" + std::to_string(10 + row), std::string(activity.title)};
}

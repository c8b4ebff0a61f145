/*
 * Answers the engine's requests for date, decimal separator and local time from the toolkit,
 * converting only the clock's seconds.
 */
#include "windowsurroundings.h"

#include "toolkit/locale.h"

std::string WindowSurroundings::today() { return toolkit::currentShortDate(); }

std::string WindowSurroundings::decimalSeparator() { return toolkit::decimalSeparator(); }

std::chrono::local_seconds WindowSurroundings::now()
{
    return std::chrono::local_seconds{std::chrono::seconds{toolkit::localSecondsNow()}};
}

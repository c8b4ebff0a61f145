#pragma once

#include "boundary.h"

#include <string>

namespace toolkit {

// The decimal separator of the user's locale ("," in French, "." in English).
std::string decimalSeparator();

// Today's date in the user's short date format.
std::string currentShortDate();

// The local time now, as seconds since 1970-01-01 00:00 local time.
long long localSecondsNow();

} // namespace toolkit

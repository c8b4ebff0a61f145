#pragma once

#include "boundary.h"

#include <string>

namespace toolkit {

// The decimal separator of the user's locale ("," in French, "." in English).
std::string decimalSeparator();

// Today's date in the user's short date format.
std::string currentShortDate();

} // namespace toolkit

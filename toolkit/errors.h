#pragma once

#include "boundary.h"

#include <functional>
#include <stdexcept>
#include <string>

namespace toolkit {

// The error the game raises when an event operation cannot go on (a file that cannot be
// written, a text that is not a number). Its text is shown to the user as it is.
class Error : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Runs one event handler inside the error boundary: an escaping error ends the handler and
// shows the error box, from which the user goes on with the next event or quits. True when
// the handler ran to its end (or there is none), false when an error stopped it.
bool runHandler(const std::function<void()> &handler);

} // namespace toolkit

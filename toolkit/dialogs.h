#pragma once

#include "boundary.h"

#include <functional>
#include <string>

namespace toolkit {

// Shows a modal box with the text and one OK button, returning when it is closed.
// Timer ticks go on while the box is open. A carriage return in the text starts a new line.
void showMessage(const std::string &text);

// Shows the box for an unhandled error; returns true to go on, false to end the program.
bool showErrorBox(const std::string &text);

// Asks whether to try a failed save again before the program ends ("Réessayer", the default)
// or to quit without it ("Quitter sans enregistrer"); true to try again.
bool askToRetry(const std::string &text);

// Asks a question: "Oui" (true) or "Non" (false, the default and Escape).
bool askYesNo(const std::string &text);

// Ends the event loop: the program stops once the current handler returns.
void endApplication();

// Every box and the end of the program go through these hooks, so that tests can answer
// boxes (and run ticks "while a box is open") and watch the program end without a real loop.
struct DialogHooks
{
    std::function<void(const std::string &)> message{};
    std::function<bool(const std::string &)> error{};
    std::function<void()> endApplication{};
    std::function<bool(const std::string &)> retry{};
    std::function<bool(const std::string &)> question{};
};

// Installs hooks (an empty member keeps the real behaviour); returns the ones replaced.
DialogHooks setDialogHooks(DialogHooks hooks);

} // namespace toolkit

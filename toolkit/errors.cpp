/*
 * Turns an error escaping a handler into a box whose answer can end the program.
 */
#include "errors.h"

#include "dialogs.h"

#include <exception>

namespace toolkit {

bool runHandler(const std::function<void()> &handler)
{
    if (!handler)
        return true;
    std::string text;
    try {
        handler();
        return true;
    } catch (const std::exception &error) {
        // Copied, as the exception is gone once its catch block ends.
        text = error.what();
    } catch (...) {
        text = "Erreur inattendue.";
    }
    if (!showErrorBox(text))
        endApplication();
    return false;
}

} // namespace toolkit

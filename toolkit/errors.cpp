#include "errors.h"

#include "dialogs.h"

#include <exception>

namespace toolkit {

void runHandler(const std::function<void()> &handler)
{
    if (!handler)
        return;
    std::string text;
    try {
        handler();
        return;
    } catch (const std::exception &error) {
        text = error.what();
    } catch (...) {
        text = "Erreur inattendue.";
    }
    if (!showErrorBox(text))
        endApplication();
}

} // namespace toolkit

#pragma once

#include "boundary.h"

#include <memory>
#include <string>

class QApplication;
class QTranslator;

namespace toolkit {

class Form;

// The application object: one per process, created before any window.
class Application
{
public:
    Application(int &argc, char **argv);
    ~Application();
    void setIcon(const std::string &resource);
    // The name boxes show in their title, and the id of the desktop entry, so that desktops
    // match the windows to their menu entry.
    void setName(const std::string &name, const std::string &desktopEntry);
    // A request to end the process (logging out, shutting down, Ctrl+C) closes the window
    // as the user would, so that its close handler still records what must be kept.
    void closeOnTerminate(Form &window);
    // Delivers events until the application is ended or its main window is closed.
    int run();

private:
    void catchTerminate();
    void translate();

    std::unique_ptr<QApplication> app_;
    std::unique_ptr<QTranslator> translator_;
    Form *mainWindow_ = nullptr;
};

} // namespace toolkit

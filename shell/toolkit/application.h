#pragma once

#include <memory>
#include <string>

class QApplication;

namespace toolkit {

// The application object: one per process, created before any window.
class Application
{
public:
    Application(int &argc, char **argv);
    ~Application();
    void setIcon(const std::string &resource);
    // Delivers events until the application is ended or its main window is closed.
    int run();

private:
    std::unique_ptr<QApplication> app_;
};

} // namespace toolkit

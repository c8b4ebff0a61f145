#pragma once

#include "shell/form1.h"
#include "toolkit/dialogs.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Answers every box the game opens and remembers what it said. `whileOpen` runs while a box
// is "open", for tests of what ticks do in the middle of an operation.
class BoxRecorder
{
public:
    BoxRecorder();
    ~BoxRecorder();

    std::vector<std::string> messages;
    std::vector<std::string> errors;
    int endRequests = 0;
    bool goOnAfterError = true;
    std::vector<std::string> questions;
    bool answerYes = true;
    std::function<void(const std::string &text)> whileOpen;

private:
    toolkit::DialogHooks previous_;
};

// A fresh main window in a fresh working directory, with its boxes answered by a recorder.
// The clocks are stopped so that nothing ticks unless the test says so.
class GameFixture
{
public:
    GameFixture();
    ~GameFixture();

    TForm1 &form() { return *form_; }
    BoxRecorder &boxes() { return boxes_; }
    // The pupils' directory of this fixture, as an absolute path ending with a separator.
    std::string pupilsDirectory() const;

private:
    QTemporaryDir directory_;
    QString previousDirectory_;
    BoxRecorder boxes_;
    std::unique_ptr<TForm1> form_;
};

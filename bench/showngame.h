#pragma once

#include "figures.h"

#include "toolkit/dialogs.h"

#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <random>
#include <string>

class TForm1;

// The game's main window, shown, in the learning mode with its board tools and no board yet.
// Boxes that would wait for a user are counted instead, and reported when the window goes.
// seed starts the random source of its exercises.
class ShownGame
{
public:
    explicit ShownGame(unsigned seed = std::random_device{}());
    ~ShownGame();
    ShownGame(const ShownGame &) = delete;
    ShownGame &operator=(const ShownGame &) = delete;

    TForm1 &form() { return *form_; }

    // What follows a handler before the pupil sees its answer, as the event loop does it: the
    // posted events (the report's memo is written after the handler), then the update
    // requests they leave, which paint what changed and flush it to the window.
    static void finishFrame();

    // The board taken away ("Changer de joueur") and the learning mode entered again.
    void removeBoard();
    // A new board of n strips ("Bandes unité").
    void newBoard(int n);

    // One action timed up to the end of its frame; a frame that should have drawn the board
    // and did not is an error.
    template<class Action>
    double frame(Action &&action, bool drawsBoard, const std::string &step);

    // A real press and release of the left button over the middle of piece n (from 1).
    void mouseClick(int n);

    int boxes = 0;

private:
    unsigned boardPaints() const; // paints of the board's widget so far

    class BoardPaints;
    QTemporaryDir directory_;
    QString previousDirectory_;
    toolkit::DialogHooks previousHooks_;
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<BoardPaints> paints_;
};

template<class Action>
double ShownGame::frame(Action &&action, bool drawsBoard, const std::string &step)
{
    const unsigned before = boardPaints();
    const double ms = millisecondsOf([&] {
        action();
        finishFrame();
    });
    if (drawsBoard && boardPaints() == before)
        throw BenchError("board bench: " + step + " did not draw the board");
    return ms;
}

/*
 * Drives the real main window through its own controls and mouse events. The constructor swaps in
 * its dialog hooks and a temporary working directory, opens the window and waits for its first
 * frame; the destructor undoes this in reverse order. After a step, finishFrame runs what it left
 * in the event queue. A filter on the application counts the board's paints, which shows whether a
 * step drew it.
 */
#include "showngame.h"

#include "shell/form1.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include <cstdio>

// Counts the paints of the board's widget, to tell a frame that drew the board from one that
// did not.
class ShownGame::BoardPaints : public QObject
{
public:
    explicit BoardPaints(const TForm1 &form)
        : form_(form)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    unsigned count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && form_.Dpanel && watched == form_.Dpanel->widget())
            ++count;
        return false;
    }

private:
    const TForm1 &form_;
};

ShownGame::ShownGame(unsigned seed)
    : previousDirectory_(QDir::currentPath())
{
    // Hooked in before the form is built, so that a box opened while it is being built is counted
    // too.
    previousHooks_ = toolkit::setDialogHooks({
        .message = [this](const std::string &) { ++boxes; },
        .error =
            [this](const std::string &) {
                ++boxes;
                return true;
            },
        .endApplication = [] {},
    });
    QDir::setCurrent(directory_.path()); // the window lists its pupils' folder here
    form_ = std::make_unique<TForm1>("Eleves/ORVEL/", seed);
    form_->Timer1->setEnabled(false); // the tick counter would fire in the middle of a step
    form_->BitBtn12->click();
    form_->show();
    while (!form_->widget()->windowHandle() || !form_->widget()->windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    finishFrame();
    // Created last, so the paints of the opening frames are not counted.
    paints_ = std::make_unique<BoardPaints>(*form_);
}

ShownGame::~ShownGame()
{
    // The filter goes first, since it reads the form on paint events.
    paints_.reset();
    form_.reset();
    QDir::setCurrent(previousDirectory_);
    // Restored after the form is gone, because the hooks hold this object and a box opened during
    // closing still has to be counted.
    toolkit::setDialogHooks(previousHooks_);
    if (boxes)
        std::fprintf(stderr, "board bench: %d box(es) opened\n", boxes);
}

void ShownGame::finishFrame()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

void ShownGame::removeBoard()
{
    form_->MenuItem6->click();
    form_->BitBtn12->click();
    finishFrame();
    if (form_->game.board().exists())
        throw BenchError("board bench: the board stayed after \"Changer de joueur\"");
}

void ShownGame::newBoard(int n)
{
    form_->Eunite->setText(std::to_string(n));
    form_->BitBtn6->click();
    finishFrame();
}

unsigned ShownGame::boardPaints() const { return paints_->count; }

void ShownGame::mouseClick(int n)
{
    const toolkit::PieceSource *source = form_->Dpanel->source();
    if (!source || n < 1 || n > source->count())
        throw BenchError("board bench: no piece " + std::to_string(n));
    // Pieces count from 1 here and from 0 in the source.
    const toolkit::PieceLook piece = source->look(n - 1);
    if (!piece.shown)
        throw BenchError("board bench: piece " + std::to_string(n) + " is not shown");
    QWidget *surface = form_->Dpanel->widget();
    const QPointF at(piece.left + piece.width / 2, piece.top + piece.height / 2); // on a pixel of the piece
    const QPointF global = surface->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(surface, &press);
    // A release lists the buttons still held, so the left one is absent.
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(surface, &release);
}

#include "firstframe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

FirstFrame::FirstFrame(QWidget *window, std::function<void()> shown)
    : window_(window)
    , shown_(std::move(shown))
{
    QCoreApplication::instance()->installEventFilter(this);
}

FirstFrame::~FirstFrame() { QCoreApplication::instance()->removeEventFilter(this); }

bool FirstFrame::isWindow(QObject *object) const
{
    return object == window_ || (window_->windowHandle() && object == window_->windowHandle());
}

bool FirstFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (done_)
        return false;
    const QEvent::Type type = event->type();
    if (type == QEvent::Paint && watched == window_) {
        painted_ = true;
        return false;
    }
    if ((type != QEvent::Expose && type != QEvent::UpdateRequest) || !isWindow(watched))
        return false;
    // The event is handled here, as the application would, so that the time is taken after
    // its paint and its flush; it then goes no further.
    watched->event(event);
    if (painted_) {
        done_ = true;
        QCoreApplication::instance()->removeEventFilter(this);
        shown_();
    }
    return true;
}

#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Calls back once the first frame of a top-level widget has been shown: the event that
// paints it (the platform's expose, or an update request) has been handled, which includes
// the paint of every widget and the flush of the backing store to the window. It watches the
// whole application, because the platform window does not exist before the widget is shown.
class FirstFrame : public QObject
{
public:
    FirstFrame(QWidget *window, std::function<void()> shown);
    ~FirstFrame() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isWindow(QObject *object) const;

    QWidget *window_;
    std::function<void()> shown_;
    bool painted_ = false;
    bool done_ = false;
};

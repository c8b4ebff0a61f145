#include "windowwidget.h"

#include "form.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace toolkit {

WindowWidget::WindowWidget(Form &form)
    : form_(form)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
}

void WindowWidget::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        form_.pressDefaultButton();
    else
        QWidget::keyPressEvent(event);
}

bool WindowWidget::focusNextPrevChild(bool next) { return form_.moveFocus(next); }

// A close handler stopped by an error (a game that could not be saved) keeps the window.
void WindowWidget::closeEvent(QCloseEvent *event)
{
    const bool closing = form_.runClose();
    event->setAccepted(closing);
    // A scaled window closes with the view that shows it.
    if (QWidget *shown = form_.shownWidget(); closing && shown != this)
        QMetaObject::invokeMethod(shown, &QWidget::close, Qt::QueuedConnection);
}

// The labels of the layout are measured (and their fonts loaded) once the first frame is on
// screen, not before it.
void WindowWidget::paintEvent(QPaintEvent *event)
{
    if (!painted_) {
        painted_ = true;
        QMetaObject::invokeMethod(
            this, [this] { form_.fitLabels(); }, Qt::QueuedConnection);
    }
    QWidget::paintEvent(event);
}

} // namespace toolkit

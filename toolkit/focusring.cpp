#include "focusring.h"

#include <QPainter>

namespace toolkit {

FocusRing::FocusRing(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusRing::surround(QWidget *target)
{
    if (parentWidget() != target->parentWidget())
        setParent(target->parentWidget());
    setGeometry(target->geometry().adjusted(-margin, -margin, margin, margin));
    // Just above its target: what lies over the target's edge (a help text, a panel) lies over
    // the ring too, and stays readable.
    const QObjectList siblings = parentWidget()->children();
    QWidget *above = nullptr;
    for (qsizetype i = siblings.indexOf(target) + 1; i < siblings.size() && !above; ++i)
        if (auto *widget = qobject_cast<QWidget *>(siblings[i]); widget && widget != this)
            above = widget;
    if (above)
        stackUnder(above);
    else
        raise();
    show();
    update();
}

void FocusRing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 2));
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    painter.setPen(QPen(Qt::white, 2));
    painter.drawRect(QRectF(rect()).adjusted(3, 3, -3, -3));
}

} // namespace toolkit

#include "shapehost.h"

#include "errors.h"
#include "qtsupport.h"
#include "shape.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace toolkit {

ShapeHost::~ShapeHost()
{
    detachAll();
}

void ShapeHost::detachAll()
{
    for (Shape *shape : shapes_) {
        if (shape) {
            forgetAccessibleShape(*shape);
            shape->parent_ = nullptr;
        }
    }
    shapes_.clear();
    holes_ = 0;
}

void ShapeHost::attach(Shape &shape)
{
    shape.slot_ = shapes_.size();
    shapes_.push_back(&shape);
    requestRepaint();
}

void ShapeHost::detach(Shape &shape)
{
    forgetAccessibleShape(shape);
    shapes_[shape.slot_] = nullptr;
    ++holes_;
    if (holes_ > 64 && holes_ * 2 > shapes_.size())
        compact();
    requestRepaint();
}

void ShapeHost::compact()
{
    std::size_t kept = 0;
    for (Shape *shape : shapes_) {
        if (!shape)
            continue;
        shape->slot_ = kept;
        shapes_[kept++] = shape;
    }
    shapes_.resize(kept);
    holes_ = 0;
}

void ShapeHost::requestRepaint()
{
    if (surface_) // both hosts, the window and the panel, draw on a SurfaceWidget
        ++static_cast<SurfaceWidget *>(surface_)->shapeChanges;
    // One pending update is enough however many shapes change before the next paint.
    if (surface_ && !repaintPending_) {
        repaintPending_ = true;
        surface_->update();
    }
}

Shape *ShapeHost::shapeAt(int x, int y) const
{
    for (auto it = shapes_.rbegin(); it != shapes_.rend(); ++it) {
        Shape *shape = *it;
        if (shape && shape->visible() && shape->enabled() && shape->contains(x, y))
            return shape;
    }
    return nullptr;
}

std::vector<Shape *> ShapeHost::visibleShapes() const
{
    std::vector<Shape *> shown;
    for (Shape *shape : shapes_)
        if (shape && shape->visible())
            shown.push_back(shape);
    return shown;
}

void ShapeHost::paintShapes(QPainter &painter, const QRect &clip) const
{
    for (const Shape *shape : shapes_) {
        if (!shape || !shape->visible() || shape->width() <= 0 || shape->height() <= 0)
            continue;
        const QRect area(shape->left(), shape->top(), shape->width(), shape->height());
        if (!area.intersects(clip))
            continue;
        const int pen = shape->penWidth();
        // The outline lies inside the shape's bounds, as wide as the pen.
        const QRectF outline = QRectF(area).adjusted(pen / 2.0, pen / 2.0, -pen / 2.0, -pen / 2.0);
        painter.setPen(pen > 0 ? QPen(toQColor(shape->penColour()), pen) : QPen(Qt::NoPen));
        painter.setBrush(toQColor(shape->brushColour()));
        if (shape->kind() == ShapeKind::RoundRectangle) {
            const qreal radius = std::min(area.width(), area.height()) / 4.0;
            painter.drawRoundedRect(outline, radius, radius);
        } else {
            painter.drawRect(outline);
        }
    }
}

SurfaceWidget::SurfaceWidget(ShapeHost &host, QWidget *parent)
    : QFrame(parent)
    , host_(host)
{
    installShapeAccessibility();
}

void SurfaceWidget::paintEvent(QPaintEvent *event)
{
    host_.repainted();
    QFrame::paintEvent(event);
    QPainter painter(this);
    if (!caption.isEmpty())
        painter.drawText(rect(), Qt::AlignCenter, caption);
    host_.paintShapes(painter, event->rect());
}

void SurfaceWidget::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    toolkit::Shape *shape = host_.shapeAt(at.x(), at.y());
    if (!shape || !shape->onMouseDown()) {
        QFrame::mousePressEvent(event);
        return;
    }
    MouseButton button = MouseButton::Left;
    if (event->button() == Qt::RightButton)
        button = MouseButton::Right;
    else if (event->button() == Qt::MiddleButton)
        button = MouseButton::Middle;
    const int x = at.x() - shape->left();
    const int y = at.y() - shape->top();
    runHandler([shape, button, x, y] { shape->onMouseDown()(*shape, button, x, y); });
}

bool SurfaceWidget::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        toolkit::Shape *shape = host_.shapeAt(help->pos().x(), help->pos().y());
        if (shape && shape->showHint() && !shape->hint().empty()) {
            QToolTip::showText(help->globalPos(), toDisplay(shape->hint()), this,
                               QRect(shape->left(), shape->top(), shape->width(), shape->height()));
            return true;
        }
        if (!shape) // the panel's own hint, if any
            return QFrame::event(event);
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    return QFrame::event(event);
}

} // namespace toolkit

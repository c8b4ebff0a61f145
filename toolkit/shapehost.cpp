/*
 * Paints shapes onto a widget. The host's list holds plain pointers it does not own, filled and
 * emptied by Shape::setParent(), and each attach or detach asks the surface for an update. The
 * paint event of SurfaceWidget draws the frame, then the caption, then the shapes, which can
 * therefore cover the caption.
 */
#include "shapehost.h"

#include "qtsupport.h"
#include "shape.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace toolkit {

ShapeHost::~ShapeHost() { detachAll(); }

void ShapeHost::detachAll()
{
    // Clears parent_ directly, since setParent(nullptr) would erase from shapes_ during this loop.
    // A shape that outlives the host then no longer reaches for it.
    for (Shape *shape : shapes_)
        shape->parent_ = nullptr;
    shapes_.clear();
}

void ShapeHost::attach(Shape &shape)
{
    shapes_.push_back(&shape);
    repaint();
}

void ShapeHost::detach(Shape &shape)
{
    std::erase(shapes_, &shape);
    repaint();
}

void ShapeHost::repaint()
{
    if (surface_)
        surface_->update();
}

void ShapeHost::paintShapes(QPainter &painter, const QRect &clip) const
{
    for (const Shape *shape : shapes_) {
        if (!shape->visible() || shape->width() <= 0 || shape->height() <= 0)
            continue;
        const QRect area(shape->left(), shape->top(), shape->width(), shape->height());
        if (!area.intersects(clip))
            continue;
        // With a pen of 3, each edge moves in by 1.5: a 65 by 65 shape gets a 62 by 62 outline.
        // Width 0 needs Qt::NoPen below, as a QPen of width 0 still draws a thin line.
        const int pen = shape->penWidth();
        // The outline lies inside the shape's bounds, as wide as the pen.
        const QRectF outline = QRectF(area).adjusted(pen / 2.0, pen / 2.0, -pen / 2.0, -pen / 2.0);
        painter.setPen(pen > 0 ? QPen(toQColor(shape->penColour()), pen) : QPen(Qt::NoPen));
        painter.setBrush(toQColor(shape->brushColour()));
        if (shape->kind() == ShapeKind::RoundRectangle) {
            // A quarter of the shorter side: 40 by 20 gives a radius of 5.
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
    installSurfaceAccessibility();
}

void SurfaceWidget::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    if (!caption.isEmpty())
        painter.drawText(rect(), Qt::AlignCenter, caption);
    host_.paintShapes(painter, event->rect());
}

} // namespace toolkit

#pragma once

#include "boundary.h"

#include <cstddef>
#include <vector>

class QPainter;
class QRect;
class QWidget;

namespace toolkit {

class Shape;

// A surface that draws shapes in the order they were given to it (later ones on top),
// finds the shape under the mouse and shows shape hints. Removing a shape is constant time.
class ShapeHost
{
public:
    ShapeHost() = default;
    virtual ~ShapeHost();
    ShapeHost(const ShapeHost &) = delete;
    ShapeHost &operator=(const ShapeHost &) = delete;

    // The topmost visible, enabled shape at (x, y), or null.
    Shape *shapeAt(int x, int y) const;
    // Visible shapes in drawing order.
    std::vector<Shape *> visibleShapes() const;
    void paintShapes(QPainter &painter, const QRect &clip) const;
    // Called by the surface when it paints: later changes ask for a new repaint.
    void repainted() { repaintPending_ = false; }
    QWidget *surface() const { return surface_; }

protected:
    void setSurface(QWidget *surface) { surface_ = surface; }
    void detachAll();

private:
    friend class Shape;
    void attach(Shape &shape);
    void detach(Shape &shape);
    void requestRepaint();
    void compact();

    QWidget *surface_ = nullptr;
    std::vector<Shape *> shapes_; // null where a shape has left
    std::size_t holes_ = 0;
    bool repaintPending_ = false;
};

} // namespace toolkit

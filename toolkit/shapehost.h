#pragma once

#include "boundary.h"

#include <vector>

class QPainter;
class QRect;
class QWidget;

namespace toolkit {

class Shape;

// A surface that draws shapes in the order they were given to it, later ones on top.
class ShapeHost
{
public:
    ShapeHost() = default;
    virtual ~ShapeHost();
    ShapeHost(const ShapeHost &) = delete;
    ShapeHost &operator=(const ShapeHost &) = delete;

    void paintShapes(QPainter &painter, const QRect &clip) const;

protected:
    void setSurface(QWidget *surface) { surface_ = surface; }
    void detachAll();

private:
    friend class Shape;
    void attach(Shape &shape);
    void detach(Shape &shape);
    void repaint();

    QWidget *surface_ = nullptr;
    std::vector<Shape *> shapes_;
};

} // namespace toolkit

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

    // Whether a shape here can be pressed: shown, enabled, with a mouse-down handler.
    static bool pressable(const Shape &shape);
    bool hasPressableShapes() const;

    // The keyboard's cursor: the pressable shape the arrow keys are on. When its shape is hidden
    // or removed, the cursor goes to the shape now at the same place (the first part of a cut
    // shape), else to the next in reading order (top to bottom, left to right), else the last.
    enum class CursorMove { Left, Right, Up, Down, First, Last };
    Shape *cursor();
    void setCursor(Shape *shape);
    bool moveCursor(CursorMove move);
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
    void changed(Shape &shape, bool shownOrHidden);
    void leaving(Shape &shape);
    Shape *nearest(int top, int left) const;

    QWidget *surface_ = nullptr;
    std::vector<Shape *> shapes_; // null where a shape has left
    std::size_t holes_ = 0;
    bool repaintPending_ = false;
    Shape *cursor_ = nullptr;
    bool cursorLost_ = false;
    int lostTop_ = 0, lostLeft_ = 0;
};

} // namespace toolkit

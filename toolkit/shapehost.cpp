#include "shapehost.h"

#include "errors.h"
#include "qtsupport.h"
#include "shape.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace toolkit {

ShapeHost::~ShapeHost() { detachAll(); }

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
    cursor_ = nullptr;
    cursorLost_ = false;
}

void ShapeHost::attach(Shape &shape)
{
    shape.slot_ = shapes_.size();
    shapes_.push_back(&shape);
    requestRepaint();
    noteShapeChange(*this, &shape, ShapeChange::Added);
}

void ShapeHost::detach(Shape &shape)
{
    leaving(shape);
    forgetAccessibleShape(shape);
    noteShapeChange(*this, &shape, ShapeChange::Removed);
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

void ShapeHost::changed(Shape &shape, bool shownOrHidden)
{
    requestRepaint();
    if (shownOrHidden && !shape.visible())
        leaving(shape);
    noteShapeChange(*this, &shape, shownOrHidden ? ShapeChange::ShownOrHidden : ShapeChange::Restyled);
}

// Only where the cursor was is kept: finding where it goes waits until someone asks, so that
// erasing thousands of pieces does not look for a new place after each one.
void ShapeHost::leaving(Shape &shape)
{
    if (&shape != cursor_)
        return;
    cursor_ = nullptr;
    cursorLost_ = true;
    lostTop_ = shape.top();
    lostLeft_ = shape.left();
}

bool ShapeHost::pressable(const Shape &shape) { return shape.visible() && shape.enabled() && shape.onMouseDown(); }

bool ShapeHost::hasPressableShapes() const
{
    return std::any_of(shapes_.begin(), shapes_.end(), [](const Shape *shape) { return shape && pressable(*shape); });
}

// The shape at this place, the latest drawn first; else the next one in reading order; else
// the last one before it.
Shape *ShapeHost::nearest(int top, int left) const
{
    Shape *same = nullptr, *next = nullptr, *before = nullptr;
    auto key = [](const Shape *shape) { return std::pair(shape->top(), shape->left()); };
    const std::pair at(top, left);
    for (Shape *shape : shapes_) {
        if (!shape || !pressable(*shape))
            continue;
        if (key(shape) == at)
            same = shape;
        else if (key(shape) > at && (!next || key(shape) < key(next)))
            next = shape;
        else if (key(shape) < at && (!before || key(shape) >= key(before)))
            before = shape;
    }
    return same ? same : next ? next : before;
}

Shape *ShapeHost::cursor()
{
    if (cursorLost_) {
        cursorLost_ = false;
        cursor_ = nearest(lostTop_, lostLeft_);
    }
    if (cursor_ && !pressable(*cursor_))
        cursor_ = nullptr;
    if (!cursor_)
        cursor_ = nearest(std::numeric_limits<int>::min(), std::numeric_limits<int>::min());
    return cursor_;
}

void ShapeHost::setCursor(Shape *shape)
{
    if (shape && shape->parent() != this)
        return;
    cursorLost_ = false;
    if (cursor_ != shape) {
        cursor_ = shape;
        if (surface_)
            surface_->update();
        noteCursorMoved(*this);
    }
}

bool ShapeHost::moveCursor(CursorMove move)
{
    Shape *from = cursor();
    if (!from)
        return false;
    Shape *to = nullptr;
    const int middle = from->left() + from->width() / 2;
    auto distance = [middle](const Shape *shape) { return std::abs(shape->left() + shape->width() / 2 - middle); };
    int row = 0;
    bool rowFound = false;
    if (move == CursorMove::Up || move == CursorMove::Down) {
        // The nearest row above or below: the nearest top among the shapes there.
        for (Shape *shape : shapes_) {
            if (!shape || !pressable(*shape))
                continue;
            const bool beyond = move == CursorMove::Down ? shape->top() > from->top() : shape->top() < from->top();
            if (beyond && (!rowFound || (move == CursorMove::Down ? shape->top() < row : shape->top() > row))) {
                row = shape->top();
                rowFound = true;
            }
        }
        if (!rowFound)
            return false;
    }
    auto key = [](const Shape *shape) { return std::pair(shape->top(), shape->left()); };
    for (Shape *shape : shapes_) {
        if (!shape || !pressable(*shape) || shape == from)
            continue;
        switch (move) {
        case CursorMove::Left:
            if (shape->top() == from->top() && shape->left() < from->left() && (!to || shape->left() > to->left()))
                to = shape;
            break;
        case CursorMove::Right:
            if (shape->top() == from->top() && shape->left() > from->left() && (!to || shape->left() < to->left()))
                to = shape;
            break;
        case CursorMove::Up:
        case CursorMove::Down:
            if (shape->top() == row && (!to || distance(shape) < distance(to)))
                to = shape;
            break;
        case CursorMove::First:
            if (key(shape) < key(from) && (!to || key(shape) < key(to)))
                to = shape;
            break;
        case CursorMove::Last:
            if (key(shape) > key(from) && (!to || key(shape) >= key(to)))
                to = shape;
            break;
        }
    }
    if (!to)
        return false;
    setCursor(to);
    return true;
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
    // The keyboard's cursor, while the surface has the focus: a ring of black and white just
    // outside the shape, drawn over it; the shape's own pen and brush stay as they are.
    if (hasFocus()) {
        if (toolkit::Shape *cursor = host_.cursor()) {
            const QRectF around = QRectF(cursor->left(), cursor->top(), cursor->width(), cursor->height());
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(Qt::black, 2));
            painter.drawRect(around.adjusted(-3, -3, 3, 3));
            painter.setPen(QPen(Qt::white, 2));
            painter.drawRect(around.adjusted(-1, -1, 1, 1));
        }
    }
}

// Arrows move the cursor (left and right along a row, up and down between rows), Home and End
// go to the first and last shape, Space and Enter press the shape as a left click would.
void SurfaceWidget::keyPressEvent(QKeyEvent *event)
{
    using Move = ShapeHost::CursorMove;
    static const std::pair<int, Move> moves[] = {
        {Qt::Key_Left, Move::Left}, {Qt::Key_Right, Move::Right}, {Qt::Key_Up, Move::Up},
        {Qt::Key_Down, Move::Down}, {Qt::Key_Home, Move::First},  {Qt::Key_End, Move::Last},
    };
    if (event->modifiers() & ~Qt::KeypadModifier || !host_.hasPressableShapes()) {
        QFrame::keyPressEvent(event);
        return;
    }
    for (const auto &[key, move] : moves) {
        if (event->key() == key) {
            host_.moveCursor(move);
            return;
        }
    }
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (toolkit::Shape *shape = host_.cursor())
            press(*shape, MouseButton::Left, shape->width() / 2, shape->height() / 2);
        return;
    }
    QFrame::keyPressEvent(event);
}

void SurfaceWidget::focusInEvent(QFocusEvent *event)
{
    QFrame::focusInEvent(event);
    update();
    noteCursorMoved(host_);
}

void SurfaceWidget::focusOutEvent(QFocusEvent *event)
{
    QFrame::focusOutEvent(event);
    update();
}

void SurfaceWidget::press(toolkit::Shape &shape, MouseButton button, int x, int y)
{
    toolkit::Shape *pressed = &shape;
    runHandler([pressed, button, x, y] { pressed->onMouseDown()(*pressed, button, x, y); });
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
    host_.setCursor(shape); // the keyboard goes on from the piece last clicked
    press(*shape, button, at.x() - shape->left(), at.y() - shape->top());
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

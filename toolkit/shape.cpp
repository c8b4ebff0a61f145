/*
 * Keeps the state of a drawn decoration and its link to the host that paints it. The value setters
 * here store a new value and call changed(), which asks the host to repaint; without a host the
 * value is only stored. A shape joins and leaves a host's list through setParent().
 */
#include "shape.h"

#include "shapehost.h"

namespace toolkit {

Shape::Shape(Form &owner)
    : Component(owner)
{ }

// Takes the shape off its host's list, which would otherwise keep a pointer to a destroyed shape.
Shape::~Shape() { setParent(nullptr); }

void Shape::setParent(ShapeHost *parent)
{
    // Going on with the same host would move the shape to the end of its list, and so on top of
    // the others.
    if (parent == parent_)
        return;
    if (parent_)
        parent_->detach(*this);
    parent_ = parent;
    if (parent_)
        parent_->attach(*this);
}

// Setting a value a shape already has changes nothing: no repaint.
void Shape::changed()
{
    if (parent_)
        parent_->repaint();
}

void Shape::setVisible(bool visible)
{
    if (visible_ != visible) {
        visible_ = visible;
        changed();
    }
}

void Shape::setLeft(int left)
{
    if (left_ == left)
        return;
    left_ = left;
    changed();
}
void Shape::setTop(int top)
{
    if (top_ == top)
        return;
    top_ = top;
    changed();
}
void Shape::setWidth(int width)
{
    if (width_ == width)
        return;
    width_ = width;
    changed();
}
void Shape::setHeight(int height)
{
    if (height_ == height)
        return;
    height_ = height;
    changed();
}

void Shape::setBrushColour(Colour colour)
{
    if (brushColour_ == colour)
        return;
    brushColour_ = colour;
    changed();
}
void Shape::setPenColour(Colour colour)
{
    if (penColour_ == colour)
        return;
    penColour_ = colour;
    changed();
}
void Shape::setPenWidth(int width)
{
    if (penWidth_ == width)
        return;
    penWidth_ = width;
    changed();
}
void Shape::setKind(ShapeKind kind)
{
    if (kind_ == kind)
        return;
    kind_ = kind;
    changed();
}

} // namespace toolkit

#pragma once

#include "boundary.h"

#include "colour.h"
#include "component.h"

namespace toolkit {

class ShapeHost;

enum class ShapeKind { Rectangle, RoundRectangle };

// A drawn decoration of the layout: a record painted by its host (a panel or the form's client
// area), not a widget of its own.
class Shape : public Component
{
public:
    explicit Shape(Form &owner);
    ~Shape() override;

    ShapeHost *parent() const { return parent_; }
    void setParent(ShapeHost *parent);

    bool visible() const { return visible_; }
    void setVisible(bool visible);

    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void setLeft(int left);
    void setTop(int top);
    void setWidth(int width);
    void setHeight(int height);

    // The control colour: kept, but a shape is drawn with its brush and pen only.
    Colour colour() const { return colour_; }
    void setColour(Colour colour) { colour_ = colour; }
    Colour brushColour() const { return brushColour_; }
    void setBrushColour(Colour colour);
    Colour penColour() const { return penColour_; }
    void setPenColour(Colour colour);
    int penWidth() const { return penWidth_; }
    void setPenWidth(int width);
    ShapeKind kind() const { return kind_; }
    void setKind(ShapeKind kind);

private:
    friend class ShapeHost;
    void changed();

    ShapeHost *parent_ = nullptr;
    int left_ = 0, top_ = 0, width_ = 65, height_ = 65;
    Colour colour_ = 0xFFFFFF;
    Colour brushColour_ = 0xFFFFFF;
    Colour penColour_ = 0;
    int penWidth_ = 1;
    ShapeKind kind_ = ShapeKind::Rectangle;
    bool visible_ = true;
};

} // namespace toolkit

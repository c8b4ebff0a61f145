#pragma once

#include "boundary.h"

#include "colour.h"
#include "component.h"

#include <functional>
#include <string>

namespace toolkit {

class ShapeHost;

enum class MouseButton { Left, Right, Middle };
enum class ShapeKind { Rectangle, RoundRectangle };

// A lightweight graphic control: a record drawn and hit-tested by its host (a panel or the
// form's client area), not a widget of its own. A board can hold more than ten thousand.
class Shape : public Component
{
public:
    using MouseDownHandler = std::function<void(Shape &sender, MouseButton button, int x, int y)>;

    explicit Shape(Form &owner);
    ~Shape() override;

    ShapeHost *parent() const { return parent_; }
    void setParent(ShapeHost *parent);

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void setLeft(int left);
    void setTop(int top);
    void setWidth(int width);
    void setHeight(int height);
    bool contains(int x, int y) const;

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

    const std::string &hint() const { return hint_; }
    void setHint(std::string hint) { hint_ = std::move(hint); }
    bool showHint() const { return showHint_; }
    void setShowHint(bool show) { showHint_ = show; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    const MouseDownHandler &onMouseDown() const { return onMouseDown_; }
    void setOnMouseDown(MouseDownHandler handler) { onMouseDown_ = std::move(handler); }

private:
    friend class ShapeHost;
    void changed(bool shownOrHidden = false);

    ShapeHost *parent_ = nullptr;
    std::size_t slot_ = 0; // position in the parent's drawing order
    std::string hint_;
    MouseDownHandler onMouseDown_;
    int left_ = 0, top_ = 0, width_ = 65, height_ = 65;
    int tag_ = 0;
    Colour colour_ = 0xFFFFFF;
    Colour brushColour_ = 0xFFFFFF;
    Colour penColour_ = 0;
    int penWidth_ = 1;
    ShapeKind kind_ = ShapeKind::Rectangle;
    bool visible_ = true;
    bool enabled_ = true;
    bool showHint_ = false;
};

} // namespace toolkit

#pragma once

#include "boundary.h"

#include "colour.h"
#include "component.h"

#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace toolkit {

struct Font
{
    std::string name;
    int height = 0; // character height in pixels; 0 keeps the default font
    bool bold = false;
    Colour colour = 0;
};

// A control backed by one Qt widget: visibility, enabling, bounds, colour, font and hint.
// Visible and Enabled are the control's own flags, not those inherited from its parent.
class Control : public Component
{
public:
    Control(Form &owner, QWidget *widget);
    ~Control() override;

    bool visible() const;
    void setVisible(bool visible);
    bool enabled() const;
    void setEnabled(bool enabled);

    // Pixels, relative to the parent's client area.
    int left() const;
    int top() const;
    int width() const;
    int height() const;
    void setLeft(int left);
    void setTop(int top);
    void setWidth(int width);
    void setHeight(int height);
    void setBounds(int left, int top, int width, int height);

    std::optional<Colour> colour() const { return colour_; }
    virtual void setColour(Colour colour);
    // Draws the control opaque in the style's own colours, whatever colour its parent takes.
    void useStyleColours();
    virtual void setFont(const Font &font);

    const std::string &hint() const { return hint_; }
    void setHint(std::string hint);
    bool showHint() const { return showHint_; }
    void setShowHint(bool show);

    void setFocus();
    bool hasFocus() const;
    // What a screen reader calls the control, for a field or a panel its caption does not name.
    void setAccessibleName(const std::string &name);
    // What a screen reader says after the name: a panel's changing value.
    void setAccessibleDescription(const std::string &description);
    // A control that no one sees, lying under others: a screen reader neither finds nor reads it.
    void hideFromAssistive();
    // Puts the control just under another of the same parent, whatever their creation order.
    void stackUnder(const Control &other);

    // The widget itself, for painting hosts and for tests that drive real events.
    QWidget *widget() const { return widget_; }

private:
    void applyHint();

    QWidget *widget_;
    std::optional<Colour> colour_;
    std::string hint_;
    bool showHint_ = true;
};

} // namespace toolkit

#pragma once

#include "boundary.h"

#include "control.h"

#include <functional>
#include <string>

namespace toolkit {

// A push button: a click, Space or Return while it has the focus, or its shortcut press it.
class Button : public Control
{
public:
    Button(Form &owner, QWidget *parent);

    std::string caption() const;
    void setCaption(const std::string &caption);
    void setColour(Colour colour) override;
    void setOnClick(std::function<void()> handler) { onClick_ = std::move(handler); }
    // A key that clicks the button while it can be used: shown, enabled and not covered.
    void setShortcut(const std::string &keys);
    // What a click does: runs the handler inside the error boundary.
    void click();

private:
    std::function<void()> onClick_;
};

} // namespace toolkit

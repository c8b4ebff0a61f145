#pragma once

#include "boundary.h"

#include "control.h"

#include <functional>
#include <string>

namespace toolkit {

class Button;
class EditEvents;

// A one-line edit field.
class Edit : public Control
{
public:
    // Receives each typed character before the field applies it; setting it to 0 discards it.
    using KeyPressHandler = std::function<void(char32_t &key)>;

    Edit(Form &owner, QWidget *parent);
    ~Edit() override;

    std::string text() const;
    void setText(const std::string &text);
    void setMaxLength(int length);
    void setCentred(bool centred);

    void setOnKeyPress(KeyPressHandler handler) { onKeyPress_ = std::move(handler); }
    void setOnExit(std::function<void()> handler) { onExit_ = std::move(handler); }
    void setOnDoubleClick(std::function<void()> handler) { onDoubleClick_ = std::move(handler); }
    // Return or Enter in the field.
    void setOnReturn(std::function<void()> handler) { onReturn_ = std::move(handler); }
    // Return or Enter in the field presses the button, when it can be used on the screen shown
    // (and no handler of its own is set).
    void setReturnButton(Button *button) { returnButton_ = button; }

private:
    friend class EditEvents;
    EditEvents *events_;
    KeyPressHandler onKeyPress_;
    std::function<void()> onExit_;
    std::function<void()> onDoubleClick_;
    std::function<void()> onReturn_;
    Button *returnButton_ = nullptr;
};

} // namespace toolkit

#include "button.h"

#include "errors.h"
#include "qtsupport.h"

#include <QPushButton>

namespace toolkit {

Button::Button(Form &owner, QWidget *parent)
    : Control(owner, new QPushButton(parent))
{
    QObject::connect(static_cast<QPushButton *>(widget()), &QPushButton::clicked, [this] { click(); });
}

std::string Button::caption() const
{
    return fromQString(static_cast<QPushButton *>(widget())->text());
}

void Button::setCaption(const std::string &caption)
{
    static_cast<QPushButton *>(widget())->setText(toDisplay(caption));
}

void Button::setColour(Colour colour)
{
    Control::setColour(colour);
    widget()->setAutoFillBackground(false); // the button face takes the colour, not its corners
}

void Button::click()
{
    runHandler(onClick_);
}

} // namespace toolkit

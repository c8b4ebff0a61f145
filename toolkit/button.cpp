#include "button.h"

#include "errors.h"
#include "form.h"
#include "qtsupport.h"

#include <QEvent>
#include <QKeySequence>
#include <QPushButton>

namespace toolkit {

Button::Button(Form &owner, QWidget *parent)
    : Control(owner, new QPushButton(parent))
{
    // Return and Enter press a focused button, as Space does (Qt does so only in dialogs).
    static_cast<QPushButton *>(widget())->setAutoDefault(true);
    QObject::connect(static_cast<QPushButton *>(widget()), &QPushButton::clicked, [this] { click(); });
}

std::string Button::caption() const { return fromQString(static_cast<QPushButton *>(widget())->text()); }

void Button::setCaption(const std::string &caption)
{
    static_cast<QPushButton *>(widget())->setText(toDisplay(caption));
}

void Button::setColour(Colour colour)
{
    Control::setColour(colour);
    widget()->setAutoFillBackground(false); // the button face takes the colour, not its corners
}

namespace {

// Qt takes a shortcut for any shown button; a button under a panel must not be pressed.
class ShortcutGuard : public QObject
{
public:
    ShortcutGuard(Button &button, QObject *parent)
        : QObject(parent)
        , button_(button)
    { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Shortcut)
            return QObject::eventFilter(watched, event);
        if (button_.owner().usable(button_.widget()))
            button_.click();
        return true;
    }

private:
    Button &button_;
};

} // namespace

void Button::setShortcut(const std::string &keys)
{
    auto *button = static_cast<QPushButton *>(widget());
    button->setShortcut(QKeySequence::fromString(QString::fromStdString(keys)));
    button->installEventFilter(new ShortcutGuard(*this, button));
}

void Button::click() { runHandler(onClick_); }

} // namespace toolkit

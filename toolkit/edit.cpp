#include "edit.h"

#include "button.h"
#include "errors.h"
#include "form.h"
#include "qtsupport.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace toolkit {

// Key, focus and double-click events of an edit field, seen before the field handles them.
class EditEvents : public QObject
{
public:
    EditEvents(Edit &edit, QObject *parent)
        : QObject(parent)
        , edit_(edit)
    { }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            return keyPress(static_cast<QKeyEvent *>(event));
        case QEvent::FocusOut:
            runHandler(edit_.onExit_);
            break;
        case QEvent::MouseButtonDblClick:
            if (edit_.onDoubleClick_) {
                runHandler(edit_.onDoubleClick_);
                return true;
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Only keys that type a character reach the handler: printable characters, Backspace and
    // Return. Delete, Tab, Escape, the arrows and shortcuts (paste, menus) work as in any field.
    static bool typesCharacter(const QKeyEvent *event)
    {
        if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        const QString text = event->text();
        if (text.isEmpty())
            return false;
        const char32_t first = text.toUcs4().value(0);
        return first == 8 || first == 13 || QChar::isPrint(first);
    }

    bool keyPress(QKeyEvent *event)
    {
        if (!edit_.onKeyPress_ || !typesCharacter(event))
            return false;
        char32_t key = event->text().toUcs4().value(0);
        const char32_t typed = key;
        runHandler([this, &key] { edit_.onKeyPress_(key); });
        if (key == 0)
            return true;
        if (key != typed) {
            auto *field = static_cast<QLineEdit *>(edit_.widget());
            field->insert(QString::fromUcs4(&key, 1));
            return true;
        }
        return false;
    }

    Edit &edit_;
};

Edit::Edit(Form &owner, QWidget *parent)
    : Control(owner, new QLineEdit(parent))
{
    events_ = new EditEvents(*this, widget());
    widget()->installEventFilter(events_);
    QObject::connect(static_cast<QLineEdit *>(widget()), &QLineEdit::returnPressed, events_, [this] {
        if (onReturn_)
            runHandler(onReturn_);
        else if (returnButton_ && this->owner().usable(returnButton_->widget()))
            returnButton_->click();
    });
}

// A field that has the focus when it is destroyed loses it: that is no exit to report. The
// watcher is a child of the widget, gone with it when a parent widget went first.
Edit::~Edit()
{
    if (widget())
        delete events_;
}

std::string Edit::text() const { return fromQString(static_cast<QLineEdit *>(widget())->text()); }

void Edit::setText(const std::string &text)
{
    static_cast<QLineEdit *>(widget())->setText(QString::fromStdString(text));
}

void Edit::setMaxLength(int length) { static_cast<QLineEdit *>(widget())->setMaxLength(length); }

void Edit::setCentred(bool centred)
{
    static_cast<QLineEdit *>(widget())->setAlignment(centred ? Qt::AlignCenter : Qt::AlignLeft);
}

} // namespace toolkit

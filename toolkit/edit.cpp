#include "edit.h"

#include "errors.h"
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
    {
    }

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
    // Only typed characters reach the handler; editing keys and shortcuts (paste) do not.
    bool keyPress(QKeyEvent *event)
    {
        const QString text = event->text();
        if (!edit_.onKeyPress_ || text.isEmpty() || (event->modifiers() & Qt::ControlModifier))
            return false;
        char32_t key = text.toUcs4().value(0);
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
    widget()->installEventFilter(new EditEvents(*this, widget()));
}

std::string Edit::text() const
{
    return fromQString(static_cast<QLineEdit *>(widget())->text());
}

void Edit::setText(const std::string &text)
{
    static_cast<QLineEdit *>(widget())->setText(QString::fromStdString(text));
}

void Edit::setMaxLength(int length)
{
    static_cast<QLineEdit *>(widget())->setMaxLength(length);
}

void Edit::setCentred(bool centred)
{
    static_cast<QLineEdit *>(widget())->setAlignment(centred ? Qt::AlignCenter : Qt::AlignLeft);
}

} // namespace toolkit

#include "memo.h"

#include "qtsupport.h"

#include <QPlainTextEdit>
#include <QTimer>

namespace toolkit {

Memo::Memo(Form &owner, QWidget *parent)
    : Control(owner, new QPlainTextEdit(parent))
{
    auto *edit = static_cast<QPlainTextEdit *>(widget());
    edit->setReadOnly(true);
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
}

// A report writes several lines at once: the screen copy is rebuilt once, after the handler.
void Memo::shown()
{
    if (flushPending_)
        return;
    flushPending_ = true;
    QTimer::singleShot(0, widget(), [this] {
        flushPending_ = false;
        static_cast<QPlainTextEdit *>(widget())->setPlainText(displayed(all()).join(QLatin1Char('\n')));
    });
}

} // namespace toolkit

/*
 * Keeps a QListWidget in step with the stored lines.
 */
#include "listbox.h"

#include "qtsupport.h"

#include <QListWidget>

namespace toolkit {

ListBox::ListBox(Form &owner, QWidget *parent)
    : Control(owner, new QListWidget(parent))
{ }

void ListBox::shown()
{
    auto *list = static_cast<QListWidget *>(widget());
    const int onScreen = list->count();
    // One line more than on screen counts as an append: with 3 rows and 4 lines, only get(3) is
    // added.
    if (count() == onScreen + 1) {
        list->addItem(QString::fromUtf8(get(onScreen).data(), qsizetype(get(onScreen).size())));
        return;
    }
    list->clear();
    list->addItems(displayed(all()));
}

} // namespace toolkit

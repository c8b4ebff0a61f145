#include "menu.h"

#include "errors.h"
#include "qtsupport.h"

#include <QAction>
#include <QMenu>

namespace toolkit {

MenuItem::MenuItem(Form &owner, QAction *action, QMenu *submenu)
    : Component(owner)
    , action_(action)
    , submenu_(submenu)
    , pending_(std::make_unique<QObject>())
{
    // A command runs once whatever chose it has returned: a box it opens must not keep the
    // menu, a shortcut or assistive technology waiting for an answer until the box closes.
    QObject *pending = pending_.get();
    if (submenu_)
        QObject::connect(submenu_, &QMenu::aboutToShow, pending, [this] { click(); });
    else
        QObject::connect(
            action_, &QAction::triggered, pending, [this] { click(); }, Qt::QueuedConnection);
}

MenuItem::~MenuItem() = default;

// The mark of a menu's letter for Alt is not part of its caption.
std::string MenuItem::caption() const { return fromQString(QString(action_->text()).remove(QLatin1Char('&'))); }

bool MenuItem::enabled() const { return action_->isEnabled(); }

void MenuItem::setEnabled(bool enabled) { action_->setEnabled(enabled); }

void MenuItem::click() { runHandler(onClick_); }

} // namespace toolkit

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
{
    if (submenu_)
        QObject::connect(submenu_, &QMenu::aboutToShow, [this] { click(); });
    else
        QObject::connect(action_, &QAction::triggered, [this] { click(); });
}

std::string MenuItem::caption() const
{
    return fromQString(action_->text());
}

bool MenuItem::enabled() const
{
    return action_->isEnabled();
}

void MenuItem::setEnabled(bool enabled)
{
    action_->setEnabled(enabled);
}

void MenuItem::click()
{
    runHandler(onClick_);
}

} // namespace toolkit

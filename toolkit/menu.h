#pragma once

#include "boundary.h"

#include "component.h"

#include <functional>
#include <memory>
#include <string>

class QAction;
class QMenu;
class QObject;

namespace toolkit {

// A menu entry: either a command or the title of a submenu.
class MenuItem : public Component
{
public:
    MenuItem(Form &owner, QAction *action, QMenu *submenu);
    ~MenuItem() override;

    std::string caption() const;
    bool enabled() const;
    void setEnabled(bool enabled);
    void setOnClick(std::function<void()> handler) { onClick_ = std::move(handler); }
    // What choosing the entry does: runs the handler inside the error boundary.
    void click();

    QAction *action() const { return action_; }
    QMenu *submenu() const { return submenu_; }

private:
    QAction *action_;
    QMenu *submenu_;
    std::function<void()> onClick_;
    std::unique_ptr<QObject> pending_; // a handler queued for this entry goes with it
};

} // namespace toolkit

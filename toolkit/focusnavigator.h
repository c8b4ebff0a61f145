#pragma once

#include "boundary.h"

#include <QPointer>

#include <unordered_map>
#include <vector>

class QWidget;

namespace toolkit {

class FocusRing;

// Where Tab and Shift+Tab go in a window, and where the focus goes when the screen changes:
// the controls of the layout by their tab numbers, a board or panel made at run time in
// reading order, each parent's stops where the parent stands; the ring shows which has it.
class FocusNavigator
{
public:
    FocusNavigator(QWidget *window, QWidget *client);
    ~FocusNavigator();
    FocusNavigator(const FocusNavigator &) = delete;
    FocusNavigator &operator=(const FocusNavigator &) = delete;

    // A control of the layout that takes the focus, with its tab number.
    void number(const QWidget *widget, int tabOrder) { tabOrder_[widget] = tabOrder; }
    // The controls Tab visits on the screen shown (a panel stands for what it holds); none: all.
    void setScope(const std::vector<QWidget *> &scope);

    // The next or previous control that can be used; false when there is none.
    bool moveFocus(bool forward);
    // Whether a control's widget can take input on the screen shown: in the scope, shown and
    // enabled (a board: with pieces to press).
    bool usable(QWidget *stop) const;
    // After the screen changed: a focus left on a hidden, disabled or unreachable control moves
    // to the first control of the screen, once the running handler has returned. A panel
    // given is shown anew: its first control takes the focus.
    void checkFocusLater(QWidget *shownPanel = nullptr);

private:
    std::vector<QWidget *> tabStops() const;
    QWidget *stopOf(QWidget *widget) const;
    bool inScope(const QWidget *stop) const;
    bool covered(const QWidget *stop) const;
    void checkFocus();
    void showFocusRing();

    QWidget *window_;
    QWidget *client_;
    FocusRing *ring_;
    std::unordered_map<const QWidget *, int> tabOrder_;
    std::vector<QPointer<QWidget>> scope_;
    bool checkPending_ = false;
    QPointer<QWidget> shownPanel_;
};

} // namespace toolkit

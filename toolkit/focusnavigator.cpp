#include "focusnavigator.h"

#include "boardsurface.h"
#include "boardwidget.h"
#include "focusring.h"
#include "numberlinesurface.h"
#include "numberlinewidget.h"
#include "qtsupport.h"

#include <QApplication>
#include <QLabel>

#include <algorithm>

namespace toolkit {
namespace {

// Reading order: a control whose middle lies within the other's height stands in the same
// row, and rows read from the left; otherwise the higher one reads first.
bool readsBefore(const QRect &a, const QRect &b)
{
    const bool sameRow = (a.center().y() >= b.top() && a.center().y() <= b.bottom())
        || (b.center().y() >= a.top() && b.center().y() <= a.bottom());
    return sameRow ? a.left() < b.left() : a.top() < b.top();
}

// A board with pieces to press: one stop, its pieces reached by arrows.
bool hasPieces(const QWidget *widget)
{
    if (auto *line = dynamic_cast<const NumberLineWidget *>(widget))
        return line->surface().takesKeys();
    auto *board = dynamic_cast<const BoardWidget *>(widget);
    return board && board->surface().takesKeys();
}

// A panel, a board or a number line: a board or line is a stop only while it has pieces to
// press or a marker to move; a panel's controls are visited where it stands.
bool isSurface(const QWidget *widget)
{
    return dynamic_cast<const BoardWidget *>(widget) || dynamic_cast<const SurfaceWidget *>(widget)
        || dynamic_cast<const NumberLineWidget *>(widget);
}

// A panel read by a screen reader: a stop of its own, which Tab visits but the focus never
// goes to by itself when the screen changes.
bool isReadout(const QWidget *widget)
{
    return dynamic_cast<const SurfaceWidget *>(widget) && (widget->focusPolicy() & Qt::TabFocus);
}

} // namespace

FocusNavigator::FocusNavigator(QWidget *window, QWidget *client)
    : window_(window)
    , client_(client)
    , ring_(new FocusRing(client))
{
    QObject::connect(qApp, &QApplication::focusChanged, window_, [this] { showFocusRing(); });
}

FocusNavigator::~FocusNavigator() { QObject::disconnect(qApp, &QApplication::focusChanged, window_, nullptr); }

void FocusNavigator::setScope(const std::vector<QWidget *> &scope)
{
    if (std::equal(scope.begin(), scope.end(), scope_.begin(), scope_.end()))
        return;
    scope_.assign(scope.begin(), scope.end());
    checkFocusLater();
}

// The focus stops of the window in order: within each parent, the controls of the layout by
// their tab numbers, a panel standing for its own stops; a panel or board created at run time
// takes its place in reading order, after the last numbered control that reads before it.
std::vector<QWidget *> FocusNavigator::tabStops() const
{
    std::vector<QWidget *> stops;
    auto visit = [&](auto &&self, QWidget *parent) -> void {
        std::vector<std::pair<int, QWidget *>> numbered;
        std::vector<QWidget *> placed;
        for (QObject *child : parent->children()) {
            auto *widget = qobject_cast<QWidget *>(child);
            if (!widget || widget == ring_)
                continue;
            if (auto order = tabOrder_.find(widget); order != tabOrder_.end())
                numbered.emplace_back(order->second, widget);
            else if (isSurface(widget))
                placed.push_back(widget);
        }
        std::stable_sort(numbered.begin(), numbered.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        std::vector<QWidget *> order;
        for (const auto &[number, widget] : numbered)
            order.push_back(widget);
        for (QWidget *runtime : placed) {
            auto at = order.begin();
            for (auto it = order.begin(); it != order.end(); ++it)
                if (readsBefore((*it)->geometry(), runtime->geometry()))
                    at = it + 1;
            order.insert(at, runtime);
        }
        for (QWidget *widget : order) {
            if (hasPieces(widget) || isReadout(widget) || !isSurface(widget))
                stops.push_back(widget);
            if (dynamic_cast<SurfaceWidget *>(widget))
                self(self, widget);
        }
    };
    visit(visit, client_);
    return stops;
}

bool FocusNavigator::inScope(const QWidget *stop) const
{
    if (scope_.empty())
        return true;
    for (const QWidget *widget = stop; widget && widget != client_; widget = widget->parentWidget())
        if (std::find(scope_.begin(), scope_.end(), widget) != scope_.end())
            return true;
    return false;
}

// Without a scope, a control hidden under a later panel or control of any of its parents
// cannot be reached.
bool FocusNavigator::covered(const QWidget *stop) const
{
    for (const QWidget *widget = stop; widget && widget != client_; widget = widget->parentWidget()) {
        const QWidget *parent = widget->parentWidget();
        if (!parent)
            break;
        const QPoint middle = widget->geometry().center();
        const QObjectList &siblings = parent->children();
        for (qsizetype i = siblings.indexOf(widget) + 1; i < siblings.size(); ++i) {
            auto *above = qobject_cast<QWidget *>(siblings[i]);
            if (above && !above->isHidden() && !above->testAttribute(Qt::WA_TransparentForMouseEvents)
                && !qobject_cast<QLabel *>(above) && above->geometry().contains(middle))
                return true;
        }
    }
    return false;
}

bool FocusNavigator::usable(QWidget *stop) const
{
    if (!stop || !stop->isVisible() || !stop->isEnabled() || !inScope(stop))
        return false;
    if (isSurface(stop) && !hasPieces(stop) && !isReadout(stop))
        return false;
    return !scope_.empty() || !covered(stop);
}

QWidget *FocusNavigator::stopOf(QWidget *widget) const
{
    const std::vector<QWidget *> stops = tabStops();
    for (; widget && widget != window_; widget = widget->parentWidget())
        if (std::find(stops.begin(), stops.end(), widget) != stops.end())
            return widget;
    return nullptr;
}

bool FocusNavigator::moveFocus(bool forward)
{
    const std::vector<QWidget *> stops = tabStops();
    QWidget *current = stopOf(window_->focusWidget());
    if (current && !usable(current)) {
        // The screen changed under the focus: park it on the window (Enter still presses the
        // default button) and give it to the screen's first control after the handler.
        window_->setFocus(Qt::OtherFocusReason);
        checkFocusLater();
        return true;
    }
    const auto count = std::ptrdiff_t(stops.size());
    std::ptrdiff_t at
        = current ? std::find(stops.begin(), stops.end(), current) - stops.begin() : (forward ? -1 : count);
    for (std::ptrdiff_t step = 0; step < count; ++step) {
        at = forward ? (at + 1) % count : (at - 1 + count) % count;
        if (usable(stops[std::size_t(at)])) {
            stops[std::size_t(at)]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            showFocusRing();
            return true;
        }
    }
    return false;
}

void FocusNavigator::checkFocusLater(QWidget *shownPanel)
{
    if (shownPanel)
        shownPanel_ = shownPanel;
    if (checkPending_)
        return;
    checkPending_ = true;
    QMetaObject::invokeMethod(
        window_, [this] { checkFocus(); }, Qt::QueuedConnection);
}

void FocusNavigator::checkFocus()
{
    checkPending_ = false;
    QWidget *panel = shownPanel_;
    shownPanel_ = nullptr;
    if (panel && panel->isVisible()) {
        for (QWidget *stop : tabStops()) {
            if (panel->isAncestorOf(stop) && !isReadout(stop) && usable(stop)) {
                stop->setFocus(Qt::OtherFocusReason);
                showFocusRing();
                return;
            }
        }
    }
    QWidget *focus = window_->focusWidget();
    if (focus && focus != window_ && usable(stopOf(focus)))
        return;
    for (QWidget *stop : tabStops()) {
        if (!isReadout(stop) && usable(stop)) {
            stop->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
    showFocusRing();
}

void FocusNavigator::showFocusRing()
{
    QWidget *focus = window_->focusWidget();
    QWidget *stop = focus ? stopOf(focus) : nullptr;
    if (!stop || !stop->isVisible()) {
        ring_->hide();
        return;
    }
    ring_->surround(stop);
}

} // namespace toolkit

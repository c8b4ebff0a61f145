/*
 * Turns a layout table into a working window in a fixed order: window and client area, controls,
 * return buttons, stacking, menus, timers, events and tab order. The steps find each other's
 * results by name through the form's index, so a parent's row has to come before the rows of what
 * it holds, and events are bound only when every possible sender exists. Menus and events that
 * name something unknown, and controls with an unknown parent widget, throw std::logic_error and
 * end the build partway; components adopted by then stay with the form.
 */
#include "formbuilder.h"

#include "button.h"
#include "combobox.h"
#include "edit.h"
#include "focusnavigator.h"
#include "form.h"
#include "image.h"
#include "label.h"
#include "listbox.h"
#include "memo.h"
#include "menu.h"
#include "panel.h"
#include "qtsupport.h"
#include "shape.h"
#include "timer.h"

#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include <algorithm>
#include <stdexcept>

namespace toolkit {
namespace {

constexpr int menuBarHeight = 20;

// Labels, pictures and shapes lie beneath the other controls and have no place in the tab order.
// The rest are raised above them and take the style's colours when their row gives none.
bool isWindowed(Kind kind) { return kind != Kind::Label && kind != Kind::Image && kind != Kind::Shape; }

} // namespace

void FormBuilder::build(const FormSpec &layout, const Handlers &handlers)
{
    form_.window_->setObjectName(QString::fromLatin1(layout.name));
    form_.setCaption(layout.caption);
    form_.window_->setGeometry(layout.left, layout.top, layout.width, layout.height);
    form_.window_->setFixedSize(layout.width, layout.height);
    QPalette palette = form_.window_->palette();
    palette.setColor(QPalette::Window, toQColor(layout.colour));
    form_.window_->setPalette(palette);
    form_.window_->setAutoFillBackground(true);
    form_.window_->setEnabled(layout.enabled);

    // With menus, a window 600 high gets a client area 580 high starting at 20; without them the
    // client area fills the window.
    int clientTop = 0;
    if (!layout.menus.empty()) {
        form_.menuBar_ = new QMenuBar(form_.window_);
        form_.menuBar_->setGeometry(0, 0, layout.width, menuBarHeight);
        clientTop = menuBarHeight;
    }
    form_.client_->setGeometry(0, clientTop, layout.width, layout.height - clientTop);

    for (const ControlSpec &control : layout.controls)
        buildControl(control);
    // A second pass, because an edit may name a button whose row comes after its own.
    for (const ControlSpec &control : layout.controls)
        if (*control.returnButton)
            form_.find<Edit>(control.name)->setReturnButton(form_.find<Button>(control.returnButton));
    // Windowed controls stack in creation order above the labels and pictures of their parent.
    for (const ControlSpec &control : layout.controls)
        if (isWindowed(control.kind))
            form_.find<Control>(control.name)->widget()->raise();
    for (const MenuSpec &menu : layout.menus) {
        // Entries follow their menu in the table, so whether a menu has any must be known before
        // they are built. The string_view compares the characters; comparing the plain pointers
        // would compare addresses.
        const bool hasEntries = std::any_of(layout.menus.begin(), layout.menus.end(), [&](const MenuSpec &other) {
            return std::string_view(other.parent) == menu.name;
        });
        buildMenu(menu, hasEntries);
    }
    if (form_.menuBar_) {
        // F10 opens the first menu, as on most desktops.
        auto *f10 = new QShortcut(QKeySequence(Qt::Key_F10), form_.window_);
        // The menu bar is the context object, so the connection ends with the bar and the captured
        // pointer is not used after it.
        QObject::connect(f10, &QShortcut::activated, form_.menuBar_, [bar = form_.menuBar_] {
            if (!bar->actions().isEmpty())
                bar->setActiveAction(bar->actions().constFirst());
        });
    }
    for (const TimerSpec &timerSpec : layout.timers) {
        auto *timer = new Timer(form_);
        form_.adopt(timer);
        timer->setName(timerSpec.name);
        timer->setInterval(timerSpec.interval);
        timer->setEnabled(timerSpec.enabled);
    }
    for (const EventSpec &event : layout.events)
        bind(event, handlers);
    chainTabOrder(layout);
}

// An empty name stands for the client area. Any other name must belong to a control that has
// already been built.
QWidget *FormBuilder::parentWidget(const char *parentName) const
{
    if (!*parentName)
        return form_.client_;
    auto *parent = form_.find<Control>(parentName);
    if (!parent)
        throw std::logic_error(std::string("layout: unknown parent ") + parentName);
    return parent->widget();
}

void FormBuilder::buildControl(const ControlSpec &row)
{
    if (row.kind == Kind::Shape) {
        Shape *shape = form_.createShape();
        shape->setName(row.name);
        // A shape has no widget and hangs on a ShapeHost: the named panel, or the form itself. The
        // cast gives both branches of the choice a common type.
        shape->setParent(*row.parent ? static_cast<ShapeHost *>(form_.find<Panel>(row.parent)) : &form_);
        shape->setLeft(row.left);
        shape->setTop(row.top);
        shape->setWidth(row.width);
        shape->setHeight(row.height);
        shape->setKind(row.shape);
        shape->setBrushColour(row.colour.value_or(0xFFFFFF));
        shape->setPenColour(row.penColour);
        shape->setPenWidth(row.penWidth);
        return;
    }

    QWidget *parent = parentWidget(row.parent);
    Control *control = nullptr;
    switch (row.kind) {
    case Kind::Label: {
        auto *label = new Label(form_, parent);
        label->setAlignment(row.alignment);
        // Off during the build, so that the font and caption set further down do not resize the
        // label away from its layout bounds.
        label->setAutoSize(false);
        control = label;
        break;
    }
    case Kind::Button: {
        auto *button = new Button(form_, parent);
        button->setCaption(row.caption);
        if (*row.shortcut)
            button->setShortcut(row.shortcut);
        // If several rows are marked as default, the last one wins.
        if (row.defaultButton)
            form_.defaultButton_ = button;
        control = button;
        break;
    }
    case Kind::Edit: {
        auto *edit = new Edit(form_, parent);
        edit->setText(row.caption);
        // Zero means no limit from the layout, and the edit keeps the one it has.
        if (row.maxLength > 0)
            edit->setMaxLength(row.maxLength);
        edit->setCentred(row.alignment == Alignment::Centre);
        control = edit;
        break;
    }
    case Kind::Panel: {
        auto *panel = new Panel(form_, parent);
        panel->setBevel(row.bevel);
        panel->setCaption(row.caption);
        control = panel;
        break;
    }
    case Kind::Memo: {
        auto *memo = new Memo(form_, parent);
        memo->add(row.caption);
        control = memo;
        break;
    }
    case Kind::ListBox:
        control = new ListBox(form_, parent);
        break;
    case Kind::ComboBox: {
        auto *combo = new ComboBox(form_, parent);
        combo->setText(row.caption);
        if (row.itemHeight > 0)
            combo->setItemHeight(row.itemHeight);
        control = combo;
        break;
    }
    case Kind::Image: {
        auto *image = new Image(form_, parent);
        image->setPicture(row.picture);
        control = image;
        break;
    }
    // Shapes returned above; the case only completes the switch, so control is set for every kind
    // that gets past it.
    case Kind::Shape:
        break;
    }
    form_.adopt(control);
    // The name makes the control findable, which later rows need in order to name it as their
    // parent.
    control->setName(row.name);
    control->widget()->setObjectName(QString::fromLatin1(row.name));
    control->setBounds(row.left, row.top, row.width, row.height);
    if (row.colour)
        control->setColour(*row.colour);
    else if (isWindowed(row.kind))
        control->useStyleColours(); // a label without a colour stays transparent
    // A row that sets no name, height, bold or colour leaves the control's font as it is.
    if (!row.font.name.empty() || row.font.height > 0 || row.font.bold || row.font.colour)
        control->setFont(row.font);
    if (*row.hint)
        control->setHint(row.hint);
    if (*row.accessibleName)
        control->setAccessibleName(row.accessibleName);
    if (row.unseen)
        control->hideFromAssistive();
    // The caption waits until bounds and font are set. With auto size asked for, the label keeps
    // its layout size until Form::fitLabels runs.
    if (row.kind == Kind::Label) {
        auto *label = static_cast<Label *>(control);
        label->setCaption(row.caption);
        if (row.autoSize)
            label->setAutoSizeLater(); // fitted once the window has shown its first frame
    }
    // A negative tab order takes the control out of focus altogether, by mouse as well as by Tab.
    // Panels keep their own policy.
    if (row.tabOrder < 0 && isWindowed(row.kind) && row.kind != Kind::Panel)
        control->widget()->setFocusPolicy(Qt::NoFocus);
    // Panels are numbered too, since a panel's number places everything it holds among its
    // siblings.
    if (row.tabOrder >= 0 && isWindowed(row.kind))
        form_.focus_->number(control->widget(), row.tabOrder);
    // Must follow the NoFocus step, which it overrides: a readout row with tab order -1 ends up
    // with TabFocus, reachable by Tab but not by a click.
    if (row.readout)
        control->widget()->setFocusPolicy(Qt::TabFocus);
    control->setVisible(row.visible);
    control->setEnabled(row.enabled);
}

// A row without a parent always becomes a menu on the bar, even an empty one. Below that, a row
// that others name as parent becomes a submenu, and the rest become plain actions.
void FormBuilder::buildMenu(const MenuSpec &row, bool hasEntries)
{
    QMenu *parentMenu = nullptr;
    if (*row.parent) {
        auto *parent = form_.find<MenuItem>(row.parent);
        // The parent row must have been built already, and as a menu: a plain action has no
        // submenu to add to.
        if (!parent || !parent->submenu())
            throw std::logic_error(std::string("layout: unknown menu ") + row.parent);
        parentMenu = parent->submenu();
    }
    const QString caption = QString::fromUtf8(row.caption);
    QMenu *submenu = nullptr;
    QAction *action = nullptr;
    if (!parentMenu)
        submenu = form_.menuBar_->addMenu(QLatin1Char('&') + caption); // Alt and its first letter open it
    else if (hasEntries)
        submenu = parentMenu->addMenu(caption);
    // A submenu is represented by its own action, so name, shortcut and enabled state are set the
    // same way for menus and entries.
    action = submenu ? submenu->menuAction() : parentMenu->addAction(caption);
    action->setObjectName(QString::fromLatin1(row.name));
    if (*row.shortcut)
        action->setShortcut(QKeySequence::fromString(QString::fromLatin1(row.shortcut)));
    auto *item = new MenuItem(form_, action, submenu);
    form_.adopt(item);
    item->setName(row.name);
    item->setEnabled(row.enabled);
}

void FormBuilder::bind(const EventSpec &row, const Handlers &handlers)
{
    // An empty control name means the window itself; its handlers are then called with a null
    // sender.
    Component *sender = *row.control ? form_.find(row.control) : nullptr;
    if (*row.control && !sender)
        throw std::logic_error(std::string("layout: unknown control ") + row.control);
    // Key presses and closing are dealt with first because their handlers take a second argument
    // and sit in tables of their own; the other events share the notify table.
    if (row.event == Event::KeyPress) {
        auto handler = handlers.keyPress.find(row.handler);
        auto *edit = dynamic_cast<Edit *>(sender);
        if (handler == handlers.keyPress.end() || !edit)
            throw std::logic_error(std::string("layout: cannot bind ") + row.handler);
        // The lambda holds a copy of the handler, so the handler table need not outlive the build.
        edit->setOnKeyPress([sender, run = handler->second](char32_t &key) { run(sender, key); });
        return;
    }
    if (row.event == Event::Close) {
        auto handler = handlers.closeQuery.find(row.handler);
        if (handler == handlers.closeQuery.end())
            throw std::logic_error(std::string("layout: no handler ") + row.handler);
        form_.onClose_ = [sender, call = handler->second] {
            // Starts true, so a handler that leaves it alone lets the window close.
            bool canClose = true;
            call(sender, canClose);
            return canClose;
        };
        return;
    }
    auto handler = handlers.notify.find(row.handler);
    if (handler == handlers.notify.end())
        throw std::logic_error(std::string("layout: no handler ") + row.handler);
    std::function<void()> run = [sender, call = handler->second] { call(sender); };
    // Turns false when the handler exists but the sender's type has no such event: a Click row for
    // an edit finds neither a button nor a menu item, and the check after the switch throws.
    bool bound = true;
    switch (row.event) {
    case Event::Click:
        if (auto *button = dynamic_cast<Button *>(sender))
            button->setOnClick(run);
        else if (auto *item = dynamic_cast<MenuItem *>(sender))
            item->setOnClick(run);
        else
            bound = false;
        break;
    case Event::DoubleClick:
    case Event::Exit:
        if (auto *edit = dynamic_cast<Edit *>(sender))
            row.event == Event::Exit ? edit->setOnExit(run) : edit->setOnDoubleClick(run);
        else
            bound = false;
        break;
    case Event::Change:
        if (auto *combo = dynamic_cast<ComboBox *>(sender))
            combo->setOnChange(run);
        else
            bound = false;
        break;
    case Event::Timer:
        if (auto *timer = dynamic_cast<Timer *>(sender))
            timer->setOnTimer(run);
        else
            bound = false;
        break;
    case Event::Create:
        // Only stored here; it runs when Form::runCreate is called. A second Create row would
        // replace the first.
        form_.onCreate_ = run;
        break;
    case Event::Close:
    case Event::KeyPress:
        break;
    }
    if (!bound)
        throw std::logic_error(std::string("layout: cannot bind ") + row.handler);
}

// Tab goes through the windowed controls of each parent in tab order, entering a panel
// where the panel stands in its parent's order.
void FormBuilder::chainTabOrder(const FormSpec &layout)
{
    std::vector<QWidget *> chain;
    // The lambda receives itself as an argument because it cannot name itself while its type is
    // being deduced. It walks depth first: with A at 0, a panel at 1 holding B and C, and D at 2,
    // the chain is A, B, C, D.
    auto visit = [&](auto &&self, const char *parent) -> void {
        std::vector<const ControlSpec *> children;
        // A panel with a negative tab order is left out here, and with it everything it holds, as
        // the walk never enters it.
        for (const ControlSpec &control : layout.controls)
            if (isWindowed(control.kind) && control.tabOrder >= 0 && std::string_view(control.parent) == parent)
                children.push_back(&control);
        // The sort is stable, so controls with equal numbers keep their order in the table.
        std::stable_sort(children.begin(), children.end(), [](auto *a, auto *b) { return a->tabOrder < b->tabOrder; });
        for (const ControlSpec *child : children) {
            if (child->kind == Kind::Panel)
                self(self, child->name);
            else
                chain.push_back(form_.find<Control>(child->name)->widget());
        }
    };
    visit(visit, "");
    // Each call places the second widget after the first, so the pairs must be linked from the
    // front. A chain of none or one needs no link.
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

} // namespace toolkit

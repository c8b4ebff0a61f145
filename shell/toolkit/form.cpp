/*
 * Turns a form's layout description into live Qt widgets and then manages the window that holds
 * them. build works in a fixed order (window, controls, menus, timers, event bindings, tab order),
 * because later steps find by name what earlier ones made. Components are recorded twice: owned_
 * decides their lifetime, index_ serves lookup by name, and rename and destroy keep the index from
 * pointing at the wrong component. At run time the window widget passes Enter and closing back to
 * the form, which clicks its default button or runs the close handler that bind stored.
 */
#include "form.h"

#include "button.h"
#include "edit.h"
#include "errors.h"
#include "label.h"
#include "lists.h"
#include "menu.h"
#include "panel.h"
#include "qtsupport.h"
#include "shape.h"
#include "timer.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>
#include <stdexcept>

namespace toolkit {
namespace {

constexpr int menuBarHeight = 20;

// The top-level widget: Enter presses the default button, closing runs the close handler.
class WindowWidget : public QWidget
{
public:
    explicit WindowWidget(Form &form)
        : form_(form)
    {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    }

protected:
    // Qt passes a key up to here when the focused child leaves it unhandled, so a control that
    // uses Enter itself keeps it from the default button.
    void keyPressEvent(QKeyEvent *event) override
    {
        // Key_Return is the main key and Key_Enter the keypad's; both count.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            form_.pressDefaultButton();
        else
            QWidget::keyPressEvent(event);
    }
    // Form::close and a close request from the desktop both arrive here, so the handler runs
    // either way, before Qt hides the window.
    void closeEvent(QCloseEvent *event) override
    {
        form_.runClose();
        event->accept();
    }

private:
    Form &form_;
};

// Labels, images and shapes are the kinds left out: they stay beneath the other controls of their
// parent and take no place in the tab order.
bool isWindowed(Kind kind)
{
    return kind != Kind::Label && kind != Kind::Image && kind != Kind::Shape;
}

} // namespace

// The client surface is a child of the window, so the destructor deletes the window alone and Qt
// deletes the surface with it.
Form::Form()
    : window_(new WindowWidget(*this))
    , client_(new SurfaceWidget(*this, window_))
{
    static_cast<QFrame *>(client_)->setFrameStyle(QFrame::NoFrame);
    setSurface(client_);
}

Form::~Form()
{
    // Shapes are records that name their host: they go first, then timers and menus, then
    // the controls; a control whose widget went with its parent's has nothing left to delete.
    index_.clear();
    // Deletes the components that pass the test. The iterator moves on through erase's result, so
    // a component's destructor must not itself change owned_.
    auto deleteWhere = [this](auto &&test) {
        for (auto it = owned_.begin(); it != owned_.end();) {
            if (test(*it)) {
                delete *it;
                it = owned_.erase(it);
            } else {
                ++it;
            }
        }
    };
    deleteWhere([](Component *c) { return dynamic_cast<Shape *>(c) != nullptr; });
    deleteWhere([](Component *c) { return dynamic_cast<Control *>(c) == nullptr; });
    deleteWhere([](Component *) { return true; });
    detachAll();
    delete window_;
}

// From here on the form deletes the component, in destroy or in its own destructor.
void Form::adopt(Component *component)
{
    owned_.insert(component);
}

// The component must already bear its new name. If two components share a name, the index keeps
// the one named last.
void Form::rename(Component &component, const std::string &oldName)
{
    if (!oldName.empty()) {
        auto it = index_.find(oldName);
        // The old name may since have gone to another component, whose entry must stay.
        if (it != index_.end() && it->second == &component)
            index_.erase(it);
    }
    if (!component.name().empty())
        index_[component.name()] = &component;
}

// Gives null for an unknown name; callers that need the component must check.
Component *Form::find(const std::string &name) const
{
    auto it = index_.find(name);
    return it == index_.end() ? nullptr : it->second;
}

Panel *Form::createPanel()
{
    auto *panel = new Panel(*this, client_);
    adopt(panel);
    panel->widget()->show();
    panel->widget()->raise(); // a new windowed control lies above the others
    return panel;
}

Shape *Form::createShape()
{
    auto *shape = new Shape(*this);
    adopt(shape);
    return shape;
}

void Form::destroy(Component *component)
{
    // Ownership is tested by the pointer's value before anything is read through it, so null or a
    // component this form does not own is ignored.
    if (!component || owned_.erase(component) == 0)
        return;
    if (!component->name().empty()) {
        auto it = index_.find(component->name());
        if (it != index_.end() && it->second == component)
            index_.erase(it);
    }
    delete component;
}

// The spec must list a parent before its children, for controls and menus alike, since each one
// looks its parent up as it is built.
void Form::build(const FormSpec &spec, const Handlers &handlers)
{
    window_->setObjectName(QString::fromLatin1(spec.name));
    setCaption(spec.caption);
    window_->setGeometry(spec.left, spec.top, spec.width, spec.height);
    // The size is fixed, so the user cannot resize the window; setBounds has to fix it anew.
    window_->setFixedSize(spec.width, spec.height);
    QPalette palette = window_->palette();
    palette.setColor(QPalette::Window, toQColor(spec.colour));
    window_->setPalette(palette);
    window_->setAutoFillBackground(true);
    window_->setEnabled(spec.enabled);

    // A menu bar takes its height from the client area: a window 400 high with menus leaves a
    // client 380 high, starting at 20. Control positions count from the client's corner and need
    // no correction.
    int clientTop = 0;
    if (!spec.menus.empty()) {
        menuBar_ = new QMenuBar(window_);
        menuBar_->setGeometry(0, 0, spec.width, menuBarHeight);
        clientTop = menuBarHeight;
    }
    client_->setGeometry(0, clientTop, spec.width, spec.height - clientTop);

    for (const ControlSpec &control : spec.controls)
        buildControl(control);
    // Windowed controls stack in creation order above the labels and pictures of their parent.
    for (const ControlSpec &control : spec.controls)
        if (isWindowed(control.kind))
            find<Control>(control.name)->widget()->raise();
    for (const MenuSpec &menu : spec.menus) {
        // Whether a menu has entries must be known before it is built, as that decides between a
        // submenu and a plain action. The names are compared as text, not as pointers.
        const bool hasEntries = std::any_of(spec.menus.begin(), spec.menus.end(), [&](const MenuSpec &other) {
            return std::string_view(other.parent) == menu.name;
        });
        buildMenu(menu, hasEntries);
    }
    for (const TimerSpec &timerSpec : spec.timers) {
        auto *timer = new Timer(*this);
        adopt(timer);
        timer->setName(timerSpec.name);
        timer->setInterval(timerSpec.interval);
        timer->setEnabled(timerSpec.enabled);
    }
    // Bound after controls, menus and timers exist, because bind looks its sender up by name.
    for (const EventSpec &event : spec.events)
        bind(event, handlers);
    chainTabOrder(spec);
}

QWidget *Form::parentWidget(const char *parentName) const
{
    // An empty parent name means the form's own client surface.
    if (!*parentName)
        return client_;
    auto *parent = find<Control>(parentName);
    if (!parent)
        throw std::logic_error(std::string("layout: unknown parent ") + parentName);
    return parent->widget();
}

void Form::buildControl(const ControlSpec &spec)
{
    // A shape has no widget of its own, so it is finished here and skips the widget steps below.
    if (spec.kind == Kind::Shape) {
        Shape *shape = createShape();
        shape->setName(spec.name);
        // The host is the form itself when no parent is named, otherwise the named panel.
        shape->setParent(*spec.parent ? static_cast<ShapeHost *>(find<Panel>(spec.parent)) : this);
        shape->setLeft(spec.left);
        shape->setTop(spec.top);
        shape->setWidth(spec.width);
        shape->setHeight(spec.height);
        shape->setKind(spec.shape);
        shape->setBrushColour(spec.colour.value_or(0xFFFFFF));
        shape->setPenColour(spec.penColour);
        shape->setPenWidth(spec.penWidth);
        return;
    }

    QWidget *parent = parentWidget(spec.parent);
    Control *control = nullptr;
    switch (spec.kind) {
    case Kind::Label: {
        auto *label = new Label(*this, parent);
        label->setAlignment(spec.alignment);
        // Kept off while bounds and font are set; the caption and the spec's own choice follow at
        // the end, once the font is in place.
        label->setAutoSize(false);
        control = label;
        break;
    }
    case Kind::Button: {
        auto *button = new Button(*this, parent);
        button->setCaption(spec.caption);
        if (spec.defaultButton)
            defaultButton_ = button;
        control = button;
        break;
    }
    case Kind::Edit: {
        auto *edit = new Edit(*this, parent);
        edit->setText(spec.caption);
        if (spec.maxLength > 0)
            edit->setMaxLength(spec.maxLength);
        edit->setCentred(spec.alignment == Alignment::Centre);
        control = edit;
        break;
    }
    case Kind::Panel: {
        auto *panel = new Panel(*this, parent);
        panel->setBevel(spec.bevel);
        panel->setCaption(spec.caption);
        control = panel;
        break;
    }
    case Kind::Memo: {
        auto *memo = new Memo(*this, parent);
        memo->add(spec.caption);
        control = memo;
        break;
    }
    case Kind::ListBox:
        control = new ListBox(*this, parent);
        break;
    case Kind::ComboBox: {
        auto *combo = new ComboBox(*this, parent);
        combo->setText(spec.caption);
        if (spec.itemHeight > 0)
            combo->setItemHeight(spec.itemHeight);
        control = combo;
        break;
    }
    case Kind::Image: {
        auto *image = new Image(*this, parent);
        image->setPicture(spec.picture);
        control = image;
        break;
    }
    // Already handled above; the case is here to complete the switch.
    case Kind::Shape:
        break;
    }
    adopt(control);
    control->setName(spec.name);
    control->widget()->setObjectName(QString::fromLatin1(spec.name));
    control->setBounds(spec.left, spec.top, spec.width, spec.height);
    // An absent colour leaves the control with the one it was created with.
    if (spec.colour)
        control->setColour(*spec.colour);
    // One given part is enough to apply the font; a spec with none leaves the control's font
    // alone.
    if (!spec.font.name.empty() || spec.font.height > 0 || spec.font.bold || spec.font.colour)
        control->setFont(spec.font);
    if (*spec.hint)
        control->setHint(spec.hint);
    if (spec.kind == Kind::Label) {
        auto *label = static_cast<Label *>(control);
        label->setCaption(spec.caption);
        label->setAutoSize(spec.autoSize);
    }
    // A negative tab order keeps the control from taking focus by Tab or by click. Panels are
    // exempt from this.
    if (spec.tabOrder < 0 && isWindowed(spec.kind) && spec.kind != Kind::Panel)
        control->widget()->setFocusPolicy(Qt::NoFocus);
    control->setVisible(spec.visible);
    control->setEnabled(spec.enabled);
}

// An entry of the menu bar gets a submenu even when it is empty; deeper entries get one only if
// others name them as parent, and are plain actions otherwise.
void Form::buildMenu(const MenuSpec &spec, bool hasEntries)
{
    QMenu *parentMenu = nullptr;
    if (*spec.parent) {
        auto *parent = find<MenuItem>(spec.parent);
        // The parent must be built already and must have a submenu to receive this entry.
        if (!parent || !parent->submenu())
            throw std::logic_error(std::string("layout: unknown menu ") + spec.parent);
        parentMenu = parent->submenu();
    }
    const QString caption = QString::fromUtf8(spec.caption);
    QMenu *submenu = nullptr;
    QAction *action = nullptr;
    if (!parentMenu)
        submenu = menuBar_->addMenu(caption);
    else if (hasEntries)
        submenu = parentMenu->addMenu(caption);
    // A submenu is represented by its own action, so the name and the enabled state are set the
    // same way for both sorts.
    action = submenu ? submenu->menuAction() : parentMenu->addAction(caption);
    action->setObjectName(QString::fromLatin1(spec.name));
    auto *item = new MenuItem(*this, action, submenu);
    adopt(item);
    item->setName(spec.name);
    item->setEnabled(spec.enabled);
}

void Form::bind(const EventSpec &spec, const Handlers &handlers)
{
    // An event may name no control, and its handler is then called with a null sender.
    Component *sender = *spec.control ? find(spec.control) : nullptr;
    if (*spec.control && !sender)
        throw std::logic_error(std::string("layout: unknown control ") + spec.control);
    // Key presses go apart because their handler takes the key by reference and can change it.
    if (spec.event == Event::KeyPress) {
        auto handler = handlers.keyPress.find(spec.handler);
        auto *edit = dynamic_cast<Edit *>(sender);
        if (handler == handlers.keyPress.end() || !edit)
            throw std::logic_error(std::string("layout: cannot bind ") + spec.handler);
        edit->setOnKeyPress([sender, run = handler->second](char32_t &key) { run(sender, key); });
        return;
    }
    auto handler = handlers.notify.find(spec.handler);
    if (handler == handlers.notify.end())
        throw std::logic_error(std::string("layout: no handler ") + spec.handler);
    // The handler is copied into the closure, so the Handlers table need not outlive build.
    std::function<void()> run = [sender, call = handler->second] { call(sender); };
    // Cleared when the sender's type does not offer the event, which ends in the exception below.
    bool bound = true;
    switch (spec.event) {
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
            spec.event == Event::Exit ? edit->setOnExit(run) : edit->setOnDoubleClick(run);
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
    // Only stored: build does not run it, runCreate does.
    case Event::Create:
        onCreate_ = run;
        break;
    case Event::Close:
        onClose_ = run;
        break;
    case Event::KeyPress:
        break;
    }
    if (!bound)
        throw std::logic_error(std::string("layout: cannot bind ") + spec.handler);
}

// Tab goes through the windowed controls of each parent in tab order, entering a panel
// where the panel stands in its parent's order.
void Form::chainTabOrder(const FormSpec &spec)
{
    std::vector<QWidget *> chain;
    // A lambda cannot name itself, so it receives itself as an argument in order to descend into
    // panels.
    auto visit = [&](auto &&self, const char *parent) -> void {
        std::vector<const ControlSpec *> children;
        for (const ControlSpec &control : spec.controls)
            if (isWindowed(control.kind) && control.tabOrder >= 0 && std::string_view(control.parent) == parent)
                children.push_back(&control);
        // The stable sort keeps controls with equal tab order in the sequence of the spec.
        std::stable_sort(children.begin(), children.end(),
                         [](auto *a, auto *b) { return a->tabOrder < b->tabOrder; });
        // A panel adds its children, not itself. With a button at 0, a panel at 1 holding x and y,
        // and an edit at 2, the chain is button, x, y, edit.
        for (const ControlSpec *child : children) {
            if (child->kind == Kind::Panel)
                self(self, child->name);
            else
                chain.push_back(find<Control>(child->name)->widget());
        }
    };
    visit(visit, "");
    // Links neighbouring pairs; a chain of fewer than two widgets needs no link.
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

std::string Form::caption() const
{
    return caption_;
}

// The text is kept as given, so caption returns it unchanged whatever toDisplay does for the
// title.
void Form::setCaption(const std::string &caption)
{
    caption_ = caption;
    window_->setWindowTitle(toDisplay(caption));
}

int Form::left() const { return window_->x(); }
int Form::top() const { return window_->y(); }
int Form::width() const { return window_->width(); }
int Form::height() const { return window_->height(); }
void Form::setLeft(int left) { window_->move(left, window_->y()); }
void Form::setTop(int top) { window_->move(window_->x(), top); }

void Form::setBounds(int left, int top, int width, int height)
{
    window_->setFixedSize(width, height);
    window_->move(left, top);
    // The client keeps its top below any menu bar and takes the rest: height 420 with the client
    // at 20 gives 400.
    client_->resize(width, height - client_->y());
}

bool Form::visible() const { return !window_->isHidden(); }
void Form::setVisible(bool visible) { window_->setVisible(visible); }
void Form::setEnabled(bool enabled) { window_->setEnabled(enabled); }
void Form::show() { window_->show(); }

void Form::centreOnScreen()
{
    // Without a screen the window stays where it is. The available area may not start at 0: with
    // an area at y 40, 760 high, a window 600 high goes to 40 + 80 = 120.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        window_->move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

void Form::bringToFront()
{
    // Raising does not restore a minimised window, so that is done first.
    if (window_->isMinimized())
        window_->showNormal();
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void Form::setStayOnTop(bool onTop)
{
    // Qt hides a window when its flags change, so its state is noted before and a shown window is
    // shown again; a hidden one stays hidden.
    const bool shown = window_->isVisible();
    window_->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (shown)
        window_->show();
}

void Form::close() { window_->close(); }

// The width of the whole primary screen, task bars included, or 0 when there is none.
int Form::screenWidth()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 0;
}

int Form::screenHeight()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : 0;
}

void Form::runCreate() { runHandler(onCreate_); }
void Form::runClose() { runHandler(onClose_); }

void Form::pressDefaultButton()
{
    // isVisible also takes the parents into account, so Enter does nothing while the button's
    // panel is hidden.
    if (defaultButton_ && defaultButton_->widget()->isVisible() && defaultButton_->widget()->isEnabled())
        defaultButton_->click();
}

} // namespace toolkit

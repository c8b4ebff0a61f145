#include "form.h"

#include "button.h"
#include "combobox.h"
#include "edit.h"
#include "errors.h"
#include "image.h"
#include "label.h"
#include "listbox.h"
#include "memo.h"
#include "menu.h"
#include "panel.h"
#include "qtsupport.h"
#include "shape.h"
#include "timer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QtMath>

#include <algorithm>
#include <cmath>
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
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            form_.pressDefaultButton();
        else
            QWidget::keyPressEvent(event);
    }
    bool focusNextPrevChild(bool next) override { return form_.moveFocus(next); }
    // A close handler stopped by an error (a game that could not be saved) keeps the window.
    void closeEvent(QCloseEvent *event) override
    {
        const bool closing = form_.runClose();
        event->setAccepted(closing);
        // A scaled window closes with the view that shows it.
        if (QWidget *shown = form_.shownWidget(); closing && shown != this)
            QMetaObject::invokeMethod(shown, &QWidget::close, Qt::QueuedConnection);
    }
    // The labels of the layout are measured (and their fonts loaded) once the first frame is
    // on screen, not before it.
    void paintEvent(QPaintEvent *event) override
    {
        if (!painted_) {
            painted_ = true;
            QMetaObject::invokeMethod(
                this, [this] { form_.fitLabels(); }, Qt::QueuedConnection);
        }
        QWidget::paintEvent(event);
    }

private:
    Form &form_;
    bool painted_ = false;
};

// Shows a window scaled down, through a scene: Qt's own scale factor does not draw widgets
// below a ratio of 1. Closing the view closes the window it shows.
class ScaledView : public QGraphicsView
{
public:
    ScaledView(QWidget *window, qreal factor)
        : window_(window)
    {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Without antialiasing, the backgrounds of neighbouring controls meet without a seam.
        setRenderHints(QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        // Partial updates at a fractional scale leave seams of a pixel: the whole view is drawn.
        setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
        setWindowTitle(window->windowTitle());
        auto *scene = new QGraphicsScene(this);
        const QPoint at = window->pos();
        QGraphicsProxyWidget *proxy = scene->addWidget(window);
        proxy->setPos(0, 0);
        scene->setSceneRect(0, 0, window->width(), window->height());
        setScene(scene);
        scale(factor, factor);
        setFixedSize(qCeil(window->width() * factor), qCeil(window->height() * factor));
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        move(at);
    }

protected:
    void closeEvent(QCloseEvent *event) override
    {
        if (window_ && window_->isVisible())
            window_->close();
        event->accept();
    }

private:
    QPointer<QWidget> window_;
};

bool isWindowed(Kind kind) { return kind != Kind::Label && kind != Kind::Image && kind != Kind::Shape; }

// A ring around the control that has the focus: two pixels of black outside two of white, so
// that it stands out on every colour. It lets the mouse through and covers nothing.
class FocusRing : public QWidget
{
public:
    static constexpr int margin = 4;

    explicit FocusRing(QWidget *parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

    void surround(QWidget *target)
    {
        if (parentWidget() != target->parentWidget())
            setParent(target->parentWidget());
        setGeometry(target->geometry().adjusted(-margin, -margin, margin, margin));
        raise();
        show();
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::black, 2));
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
        painter.setPen(QPen(Qt::white, 2));
        painter.drawRect(QRectF(rect()).adjusted(3, 3, -3, -3));
    }
};

// Reading order: a control whose middle lies within the other's height stands in the same
// row, and rows read from the left; otherwise the higher one reads first.
bool readsBefore(const QRect &a, const QRect &b)
{
    const bool sameRow = (a.center().y() >= b.top() && a.center().y() <= b.bottom())
        || (b.center().y() >= a.top() && b.center().y() <= a.bottom());
    return sameRow ? a.left() < b.left() : a.top() < b.top();
}

} // namespace

Form::Form()
    : window_(new WindowWidget(*this))
    , client_(new SurfaceWidget(*this, window_))
{
    static_cast<QFrame *>(client_)->setFrameStyle(QFrame::NoFrame);
    setSurface(client_);
    focusRing_ = new FocusRing(client_);
    QObject::connect(qApp, &QApplication::focusChanged, window_, [this] { showFocusRing(); });
}

Form::~Form()
{
    QObject::disconnect(qApp, &QApplication::focusChanged, window_, nullptr);
    // Shapes are records that name their host: they go first, then timers and menus, then
    // the controls; a control whose widget went with its parent's has nothing left to delete.
    index_.clear();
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
    // A window shown scaled leaves its view first: the view's scene would delete it.
    if (view_) {
        window_->graphicsProxyWidget()->setWidget(nullptr);
        delete view_;
    }
    delete window_;
}

void Form::adopt(Component *component) { owned_.insert(component); }

void Form::rename(Component &component, const std::string &oldName)
{
    if (!oldName.empty()) {
        auto it = index_.find(oldName);
        if (it != index_.end() && it->second == &component)
            index_.erase(it);
    }
    if (!component.name().empty())
        index_[component.name()] = &component;
}

Component *Form::find(const std::string &name) const
{
    auto it = index_.find(name);
    return it == index_.end() ? nullptr : it->second;
}

Panel *Form::createPanel()
{
    auto *panel = new Panel(*this, client_);
    adopt(panel);
    panel->useStyleColours();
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
    if (!component || owned_.erase(component) == 0)
        return;
    checkFocusLater(); // the focus may go with the component
    if (!component->name().empty()) {
        auto it = index_.find(component->name());
        if (it != index_.end() && it->second == component)
            index_.erase(it);
    }
    delete component;
}

void Form::build(const FormSpec &layout, const Handlers &handlers)
{
    window_->setObjectName(QString::fromLatin1(layout.name));
    setCaption(layout.caption);
    window_->setGeometry(layout.left, layout.top, layout.width, layout.height);
    window_->setFixedSize(layout.width, layout.height);
    QPalette palette = window_->palette();
    palette.setColor(QPalette::Window, toQColor(layout.colour));
    window_->setPalette(palette);
    window_->setAutoFillBackground(true);
    window_->setEnabled(layout.enabled);

    int clientTop = 0;
    if (!layout.menus.empty()) {
        menuBar_ = new QMenuBar(window_);
        menuBar_->setGeometry(0, 0, layout.width, menuBarHeight);
        clientTop = menuBarHeight;
    }
    client_->setGeometry(0, clientTop, layout.width, layout.height - clientTop);

    for (const ControlSpec &control : layout.controls)
        buildControl(control);
    // Windowed controls stack in creation order above the labels and pictures of their parent.
    for (const ControlSpec &control : layout.controls)
        if (isWindowed(control.kind))
            find<Control>(control.name)->widget()->raise();
    for (const MenuSpec &menu : layout.menus) {
        const bool hasEntries = std::any_of(layout.menus.begin(), layout.menus.end(), [&](const MenuSpec &other) {
            return std::string_view(other.parent) == menu.name;
        });
        buildMenu(menu, hasEntries);
    }
    if (menuBar_) {
        // F10 opens the first menu, as on most desktops.
        auto *f10 = new QShortcut(QKeySequence(Qt::Key_F10), window_);
        QObject::connect(f10, &QShortcut::activated, menuBar_, [bar = menuBar_] {
            if (!bar->actions().isEmpty())
                bar->setActiveAction(bar->actions().constFirst());
        });
    }
    for (const TimerSpec &timerSpec : layout.timers) {
        auto *timer = new Timer(*this);
        adopt(timer);
        timer->setName(timerSpec.name);
        timer->setInterval(timerSpec.interval);
        timer->setEnabled(timerSpec.enabled);
    }
    for (const EventSpec &event : layout.events)
        bind(event, handlers);
    chainTabOrder(layout);
}

QWidget *Form::parentWidget(const char *parentName) const
{
    if (!*parentName)
        return client_;
    auto *parent = find<Control>(parentName);
    if (!parent)
        throw std::logic_error(std::string("layout: unknown parent ") + parentName);
    return parent->widget();
}

void Form::buildControl(const ControlSpec &row)
{
    if (row.kind == Kind::Shape) {
        Shape *shape = createShape();
        shape->setName(row.name);
        shape->setParent(*row.parent ? static_cast<ShapeHost *>(find<Panel>(row.parent)) : this);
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
        auto *label = new Label(*this, parent);
        label->setAlignment(row.alignment);
        label->setAutoSize(false);
        control = label;
        break;
    }
    case Kind::Button: {
        auto *button = new Button(*this, parent);
        button->setCaption(row.caption);
        if (*row.shortcut)
            button->setShortcut(row.shortcut);
        if (row.defaultButton)
            defaultButton_ = button;
        control = button;
        break;
    }
    case Kind::Edit: {
        auto *edit = new Edit(*this, parent);
        edit->setText(row.caption);
        if (row.maxLength > 0)
            edit->setMaxLength(row.maxLength);
        edit->setCentred(row.alignment == Alignment::Centre);
        control = edit;
        break;
    }
    case Kind::Panel: {
        auto *panel = new Panel(*this, parent);
        panel->setBevel(row.bevel);
        panel->setCaption(row.caption);
        control = panel;
        break;
    }
    case Kind::Memo: {
        auto *memo = new Memo(*this, parent);
        memo->add(row.caption);
        control = memo;
        break;
    }
    case Kind::ListBox:
        control = new ListBox(*this, parent);
        break;
    case Kind::ComboBox: {
        auto *combo = new ComboBox(*this, parent);
        combo->setText(row.caption);
        if (row.itemHeight > 0)
            combo->setItemHeight(row.itemHeight);
        control = combo;
        break;
    }
    case Kind::Image: {
        auto *image = new Image(*this, parent);
        image->setPicture(row.picture);
        control = image;
        break;
    }
    case Kind::Shape:
        break;
    }
    adopt(control);
    control->setName(row.name);
    control->widget()->setObjectName(QString::fromLatin1(row.name));
    control->setBounds(row.left, row.top, row.width, row.height);
    if (row.colour)
        control->setColour(*row.colour);
    else if (isWindowed(row.kind))
        control->useStyleColours(); // a label without a colour stays transparent
    if (!row.font.name.empty() || row.font.height > 0 || row.font.bold || row.font.colour)
        control->setFont(row.font);
    if (*row.hint)
        control->setHint(row.hint);
    if (row.kind == Kind::Label) {
        auto *label = static_cast<Label *>(control);
        label->setCaption(row.caption);
        if (row.autoSize)
            label->setAutoSizeLater(); // fitted once the window has shown its first frame
    }
    if (row.tabOrder < 0 && isWindowed(row.kind) && row.kind != Kind::Panel)
        control->widget()->setFocusPolicy(Qt::NoFocus);
    if (row.tabOrder >= 0 && isWindowed(row.kind))
        tabOrder_[control->widget()] = row.tabOrder;
    control->setVisible(row.visible);
    control->setEnabled(row.enabled);
}

void Form::buildMenu(const MenuSpec &row, bool hasEntries)
{
    QMenu *parentMenu = nullptr;
    if (*row.parent) {
        auto *parent = find<MenuItem>(row.parent);
        if (!parent || !parent->submenu())
            throw std::logic_error(std::string("layout: unknown menu ") + row.parent);
        parentMenu = parent->submenu();
    }
    const QString caption = QString::fromUtf8(row.caption);
    QMenu *submenu = nullptr;
    QAction *action = nullptr;
    if (!parentMenu)
        submenu = menuBar_->addMenu(QLatin1Char('&') + caption); // Alt and its first letter open it
    else if (hasEntries)
        submenu = parentMenu->addMenu(caption);
    action = submenu ? submenu->menuAction() : parentMenu->addAction(caption);
    action->setObjectName(QString::fromLatin1(row.name));
    if (*row.shortcut)
        action->setShortcut(QKeySequence::fromString(QString::fromLatin1(row.shortcut)));
    auto *item = new MenuItem(*this, action, submenu);
    adopt(item);
    item->setName(row.name);
    item->setEnabled(row.enabled);
}

void Form::bind(const EventSpec &row, const Handlers &handlers)
{
    Component *sender = *row.control ? find(row.control) : nullptr;
    if (*row.control && !sender)
        throw std::logic_error(std::string("layout: unknown control ") + row.control);
    if (row.event == Event::KeyPress) {
        auto handler = handlers.keyPress.find(row.handler);
        auto *edit = dynamic_cast<Edit *>(sender);
        if (handler == handlers.keyPress.end() || !edit)
            throw std::logic_error(std::string("layout: cannot bind ") + row.handler);
        edit->setOnKeyPress([sender, run = handler->second](char32_t &key) { run(sender, key); });
        return;
    }
    if (row.event == Event::Close) {
        auto handler = handlers.closeQuery.find(row.handler);
        if (handler == handlers.closeQuery.end())
            throw std::logic_error(std::string("layout: no handler ") + row.handler);
        onClose_ = [sender, call = handler->second] {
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
        onCreate_ = run;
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
void Form::chainTabOrder(const FormSpec &layout)
{
    std::vector<QWidget *> chain;
    auto visit = [&](auto &&self, const char *parent) -> void {
        std::vector<const ControlSpec *> children;
        for (const ControlSpec &control : layout.controls)
            if (isWindowed(control.kind) && control.tabOrder >= 0 && std::string_view(control.parent) == parent)
                children.push_back(&control);
        std::stable_sort(children.begin(), children.end(), [](auto *a, auto *b) { return a->tabOrder < b->tabOrder; });
        for (const ControlSpec *child : children) {
            if (child->kind == Kind::Panel)
                self(self, child->name);
            else
                chain.push_back(find<Control>(child->name)->widget());
        }
    };
    visit(visit, "");
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

std::string Form::caption() const { return caption_; }

void Form::setCaption(const std::string &caption)
{
    caption_ = caption;
    window_->setWindowTitle(toDisplay(caption));
    if (view_)
        view_->setWindowTitle(toDisplay(caption));
}

QWidget *Form::shownWidget() const { return view_ ? static_cast<QWidget *>(view_) : window_; }

int Form::left() const { return shownWidget()->x(); }
int Form::top() const { return shownWidget()->y(); }
int Form::width() const { return window_->width(); }
int Form::height() const { return window_->height(); }
void Form::setLeft(int left) { shownWidget()->move(left, shownWidget()->y()); }
void Form::setTop(int top) { shownWidget()->move(shownWidget()->x(), top); }

void Form::setBounds(int left, int top, int width, int height)
{
    window_->setFixedSize(width, height);
    client_->resize(width, height - client_->y());
    if (view_) {
        const qreal scale = view_->transform().m11();
        view_->scene()->setSceneRect(0, 0, width, height);
        view_->setFixedSize(qCeil(width * scale), qCeil(height * scale));
    }
    shownWidget()->move(left, top);
}

bool Form::visible() const { return !window_->isHidden() && !shownWidget()->isHidden(); }

void Form::setVisible(bool visible)
{
    window_->setVisible(visible);
    if (view_)
        view_->setVisible(visible);
}

void Form::setEnabled(bool enabled) { window_->setEnabled(enabled); }

void Form::show()
{
    window_->show();
    if (view_)
        view_->show();
    checkFocusLater();
}

void Form::fitScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (view_ || !screen)
        return;
    const QRect area = screen->availableGeometry();
    const qreal scale = std::min({1.0, qreal(area.width()) / width(), qreal(area.height()) / height()});
    if (scale >= 1 || scale <= 0)
        return;
    const bool shown = window_->isVisible();
    view_ = new ScaledView(window_, std::floor(scale * 1000) / 1000);
    if (shown)
        view_->show();
}

void Form::centreOnScreen()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        QWidget *shown = shownWidget();
        // Never off screen: a window larger than the free area keeps its top-left corner on it.
        shown->move(area.x() + std::max(0, (area.width() - shown->width()) / 2),
                    area.y() + std::max(0, (area.height() - shown->height()) / 2));
    }
}

void Form::bringToFront()
{
    QWidget *shown = shownWidget();
    window_->show();
    if (shown->isMinimized())
        shown->showNormal();
    shown->show();
    shown->raise();
    shown->activateWindow();
}

void Form::setStayOnTop(bool onTop)
{
    QWidget *shown = shownWidget();
    const bool visible = shown->isVisible();
    shown->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (visible)
        shown->show();
}

bool Form::close() { return window_->close(); }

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
bool Form::runClose()
{
    bool canClose = true;
    return runHandler([this, &canClose] { canClose = !onClose_ || onClose_(); }) && canClose;
}

void Form::fitLabels()
{
    for (Component *component : owned_)
        if (auto *label = dynamic_cast<Label *>(component))
            label->fitIfPending();
}

void Form::pressDefaultButton()
{
    if (defaultButton_ && defaultButton_->widget()->isVisible() && defaultButton_->widget()->isEnabled())
        defaultButton_->click();
}

// The focus stops of the window in order: within each parent, the controls of the layout by
// their tab numbers, a panel standing for its own stops; a panel created at run time takes its
// place in reading order, after the last numbered control that reads before it.
std::vector<QWidget *> Form::tabStops() const
{
    std::vector<QWidget *> stops;
    auto visit = [&](auto &&self, QWidget *parent) -> void {
        std::vector<std::pair<int, QWidget *>> numbered;
        std::vector<QWidget *> placed;
        for (QObject *child : parent->children()) {
            auto *widget = qobject_cast<QWidget *>(child);
            if (!widget || widget == focusRing_)
                continue;
            if (auto order = tabOrder_.find(widget); order != tabOrder_.end())
                numbered.emplace_back(order->second, widget);
            else if (dynamic_cast<SurfaceWidget *>(widget))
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
            auto *surface = dynamic_cast<SurfaceWidget *>(widget);
            if (surface && surface->host().hasPressableShapes())
                stops.push_back(widget); // a board: one stop, its pieces reached by arrows
            if (surface)
                self(self, widget);
            else
                stops.push_back(widget);
        }
    };
    visit(visit, client_);
    return stops;
}

// Shown, enabled, and not hidden under a later panel or control of any of its parents.
bool Form::usable(QWidget *stop) const
{
    if (!stop || !stop->isVisible() || !stop->isEnabled())
        return false;
    if (auto *surface = dynamic_cast<SurfaceWidget *>(stop); surface && !surface->host().hasPressableShapes())
        return false;
    for (QWidget *widget = stop; widget && widget != client_; widget = widget->parentWidget()) {
        QWidget *parent = widget->parentWidget();
        if (!parent)
            break;
        const QPoint middle = widget->geometry().center();
        const QObjectList &siblings = parent->children();
        for (qsizetype i = siblings.indexOf(widget) + 1; i < siblings.size(); ++i) {
            auto *above = qobject_cast<QWidget *>(siblings[i]);
            if (above && !above->isHidden() && !above->testAttribute(Qt::WA_TransparentForMouseEvents)
                && !qobject_cast<QLabel *>(above) && above->geometry().contains(middle))
                return false;
        }
    }
    return true;
}

QWidget *Form::stopOf(QWidget *widget) const
{
    const std::vector<QWidget *> stops = tabStops();
    for (; widget && widget != window_; widget = widget->parentWidget())
        if (std::find(stops.begin(), stops.end(), widget) != stops.end())
            return widget;
    return nullptr;
}

bool Form::moveFocus(bool forward)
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

void Form::checkFocusLater(QWidget *shownPanel)
{
    if (shownPanel)
        shownPanel_ = shownPanel;
    if (focusCheckPending_)
        return;
    focusCheckPending_ = true;
    QMetaObject::invokeMethod(
        window_, [this] { checkFocus(); }, Qt::QueuedConnection);
}

void Form::checkFocus()
{
    focusCheckPending_ = false;
    QWidget *panel = shownPanel_;
    shownPanel_ = nullptr;
    if (panel && !window_->findChildren<QWidget *>().contains(panel))
        panel = nullptr; // destroyed since
    if (panel && panel->isVisible()) {
        for (QWidget *stop : tabStops()) {
            if (panel->isAncestorOf(stop) && usable(stop)) {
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
        if (usable(stop)) {
            stop->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
    showFocusRing();
}

void Form::showFocusRing()
{
    auto *ring = static_cast<FocusRing *>(focusRing_);
    QWidget *focus = window_->focusWidget();
    QWidget *stop = focus ? stopOf(focus) : nullptr;
    if (!stop || !stop->isVisible()) {
        ring->hide();
        return;
    }
    ring->surround(stop);
}

} // namespace toolkit

/*
 * Runs one top-level window: it makes the window and its client widget, owns the components
 * created for it and passes focus questions to a FocusNavigator. Components come in through adopt,
 * are indexed by name in rename, and go in destroy or the destructor. Once fitScreen has put the
 * window in a scaled view, position, raising and stay-on-top act on the view through shownWidget,
 * while width and height stay those of the unscaled window. The navigator is given both widgets,
 * so it is made after them and released before them.
 */
#include "form.h"

#include "boardsurface.h"
#include "button.h"
#include "errors.h"
#include "focusnavigator.h"
#include "formbuilder.h"
#include "label.h"
#include "numberlinesurface.h"
#include "panel.h"
#include "qtsupport.h"
#include "scaledview.h"
#include "shape.h"
#include "windowwidget.h"

#include <QGraphicsProxyWidget>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace toolkit {

Form::Form()
    : window_(new WindowWidget(*this))
    , client_(new SurfaceWidget(*this, window_))
{
    static_cast<QFrame *>(client_)->setFrameStyle(QFrame::NoFrame);
    setSurface(client_);
    focus_ = std::make_unique<FocusNavigator>(window_, client_);
}

Form::~Form()
{
    focus_.reset();
    // Shapes are records that name their host: they go first, then timers and menus, then
    // the controls; a control whose widget went with its parent's has nothing left to delete.
    index_.clear();
    // Deletes the owned components that pass the test; the walk goes on from the iterator that
    // erase returns, since the erased one is no longer valid.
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

// Expects component.name() to give the new name already. An index entry is dropped only while it
// still points at this component: if A and then B are named "x", the index holds B, and renaming A
// to "y" adds "y" but leaves "x" to B.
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

// Gives null for an unknown name; the typed find in the header also gives null when the component
// is of another type.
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
    // Qt keeps a child widget hidden when it is added to a parent already on screen, so it has to
    // be shown explicitly.
    panel->widget()->show();
    panel->widget()->raise(); // a new windowed control lies above the others
    return panel;
}

BoardSurface *Form::createBoardSurface()
{
    auto *board = new BoardSurface(*this, client_);
    adopt(board);
    board->useStyleColours();
    board->widget()->show();
    board->widget()->raise(); // a new windowed control lies above the others
    return board;
}

NumberLineSurface *Form::createNumberLine()
{
    auto *line = new NumberLineSurface(*this, client_);
    adopt(line);
    line->useStyleColours();
    line->widget()->show();
    line->widget()->raise(); // a new windowed control lies above the others
    return line;
}

Shape *Form::createShape()
{
    auto *shape = new Shape(*this);
    adopt(shape);
    return shape;
}

void Form::destroy(Component *component)
{
    // The erase is also the ownership test: a null pointer, or one not in the set, ends here
    // before anything is read through it.
    if (!component || owned_.erase(component) == 0)
        return;
    checkFocusLater(); // the focus may go with the component
    if (!component->name().empty()) {
        auto it = index_.find(component->name());
        // A later component may have taken over the name; its entry must stay.
        if (it != index_.end() && it->second == component)
            index_.erase(it);
    }
    delete component;
}

void Form::build(const FormSpec &layout, const Handlers &handlers) { FormBuilder(*this).build(layout, handlers); }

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
// Width and height are in layout units, so a scaled window still reports its full size, while left
// and top are desktop positions.
int Form::width() const { return window_->width(); }
int Form::height() const { return window_->height(); }
void Form::setLeft(int left) { shownWidget()->move(left, shownWidget()->y()); }
void Form::setTop(int top) { shownWidget()->move(shownWidget()->x(), top); }

void Form::setBounds(int left, int top, int width, int height)
{
    window_->setFixedSize(width, height);
    // The client area ends where the window ends: with a height of 600 and the client starting at
    // 20, under a menu bar, it becomes 580 high.
    client_->resize(width, height - client_->y());
    if (view_)
        view_->fit(width, height);
    shownWidget()->move(left, top);
}

// Without a view both tests look at the same widget; with one, window and view must both be
// unhidden.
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
    // The smaller ratio decides, and 1.0 caps it so that a window is not enlarged. A 1024 by 768
    // window on a free area of 1280 by 720 gives 0.9375, cut down to 0.937 below; rounding up
    // could make it larger than the area.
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
    // On a free area 1920 wide, a window 800 wide is moved in by 560; one 2000 wide would give
    // -40, which becomes 0.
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
    // The inner window is shown too, so that a view does not come to the front with hidden
    // content.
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
    // Qt hides a window when its flags change, so its visibility is read first and restored
    // afterwards.
    const bool visible = shown->isVisible();
    shown->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (visible)
        shown->show();
}

bool Form::close() { return window_->close(); }

int Form::screenWidth()
{
    // The whole screen, including parts the desktop reserves, unlike the free area used for
    // fitting and centring; 0 without a screen.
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
    // Without a close handler the window may close. A false from runHandler keeps it open whatever
    // canClose says.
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
    // isVisible is also false when a parent is hidden, so a default button on a hidden panel is
    // not pressed.
    if (defaultButton_ && defaultButton_->widget()->isVisible() && defaultButton_->widget()->isEnabled())
        defaultButton_->click();
}

bool Form::moveFocus(bool forward) { return focus_->moveFocus(forward); }
bool Form::usable(QWidget *stop) const { return focus_->usable(stop); }
void Form::checkFocusLater(QWidget *shownPanel) { focus_->checkFocusLater(shownPanel); }

void Form::setTabScope(const std::vector<Component *> &controls)
{
    std::vector<QWidget *> widgets;
    // Components without a widget of their own, such as timers, are skipped. If nothing is left,
    // the scope is empty, which means every control.
    for (Component *component : controls)
        if (auto *control = dynamic_cast<Control *>(component))
            widgets.push_back(control->widget());
    focus_->setScope(widgets);
}

} // namespace toolkit

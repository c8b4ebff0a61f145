#include "accessibility.h"

#include "errors.h"
#include "form.h"
#include "qtsupport.h"
#include "shape.h"
#include "shapehost.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace toolkit {
namespace {

bool &listening()
{
    static bool active = false;
    return active;
}

AccessibilityListener &listener()
{
    static AccessibilityListener installed = nullptr;
    return installed;
}

class ListeningObserver : public QAccessible::ActivationObserver
{
public:
    void accessibilityActiveChanged(bool active) override { listening() = active; }
};

// The interface of each shape that assistive technology has asked for, by shape. Qt's cache
// owns the interfaces; a shape that leaves its surface takes its interface with it.
std::unordered_map<const Shape *, QAccessible::Id> &shapeIds()
{
    static std::unordered_map<const Shape *, QAccessible::Id> byShape;
    return byShape;
}

QString nameOf(const Shape &shape)
{
    std::string name;
    if (const ShapeNamer &namer = shape.owner().shapeNamer())
        name = namer(shape);
    return toDisplay(name.empty() ? shape.hint() : name);
}

bool exposed(const Shape &shape) { return shape.visible() && (shape.onMouseDown() || !nameOf(shape).isEmpty()); }

std::vector<Shape *> exposedShapes(const ShapeHost &host)
{
    std::vector<Shape *> shapes = host.visibleShapes();
    std::erase_if(shapes, [](const Shape *shape) { return !exposed(*shape); });
    return shapes;
}

// One shape, seen from assistive technology: named, placed on the screen, and pressed.
class ShapeAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    explicit ShapeAccessible(Shape &shape)
        : shape_(shape)
    { }

    bool isValid() const override { return surface() != nullptr; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override
    {
        QWidget *shown = surface();
        return shown ? shown->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(surface()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? nameOf(shape_) : QString();
    }
    void setText(QAccessible::Text, const QString &) override { }
    const Shape &shape() const { return shape_; }

    QRect rect() const override
    {
        QWidget *shown = surface();
        if (!shown)
            return {};
        return QRect(shown->mapToGlobal(QPoint(shape_.left(), shape_.top())), QSize(shape_.width(), shape_.height()));
    }

    QAccessible::Role role() const override
    {
        return shape_.onMouseDown() ? QAccessible::Button : QAccessible::Graphic;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        QWidget *shown = surface();
        state.invisible = !shown || !shown->isVisible() || !shape_.visible();
        state.disabled = !shape_.enabled() || (shown && !shown->isEnabled());
        state.focusable = pressable();
        state.focused = shown && shown->hasFocus() && shape_.parent()->cursor() == &shape_;
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override { return pressable() ? QStringList{pressAction()} : QStringList{}; }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    // Pressing is a left mouse-down at the shape's centre, inside the error boundary.
    void doAction(const QString &action) override
    {
        if (action != pressAction() || !pressable())
            return;
        Shape *shape = &shape_;
        const QAccessible::Id id = QAccessible::uniqueId(this);
        const int x = shape->width() / 2;
        const int y = shape->height() / 2;
        runHandler([shape, x, y] { shape->onMouseDown()(*shape, MouseButton::Left, x, y); });
        // The handler may have taken the shape, and this interface, away.
        if (QAccessible::accessibleInterface(id) != this)
            return;
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }

private:
    QWidget *surface() const { return shape_.parent() ? shape_.parent()->surface() : nullptr; }

    bool pressable() const
    {
        QWidget *shown = surface();
        return shape_.onMouseDown() && shape_.visible() && shape_.enabled() && shown && shown->isEnabled();
    }

    Shape &shape_;
};

QAccessibleInterface *accessibleFor(Shape &shape)
{
    auto &ids = shapeIds();
    if (auto known = ids.find(&shape); known != ids.end())
        if (QAccessibleInterface *iface = QAccessible::accessibleInterface(known->second))
            return iface;
    auto *iface = new ShapeAccessible(shape);
    ids[&shape] = QAccessible::registerAccessibleInterface(iface);
    return iface;
}

// A panel or a window's client area: its child widgets first, as Qt lists them, then the
// shapes it shows, in drawing order.
class SurfaceAccessible : public QAccessibleWidget
{
public:
    explicit SurfaceAccessible(SurfaceWidget *surface)
        : QAccessibleWidget(surface,
                            surface->parentWidget() && surface->parentWidget()->isWindow() ? QAccessible::Client
                                                                                           : QAccessible::Pane)
        , host_(surface->host())
    { }

    int childCount() const override { return QAccessibleWidget::childCount() + int(shapes().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        const auto at = std::size_t(index - widgets);
        return at < shapes().size() ? accessibleFor(*shapes()[at]) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const auto *shapeChild = dynamic_cast<const ShapeAccessible *>(child);
        if (!shapeChild)
            return QAccessibleWidget::indexOfChild(child);
        const auto at = std::find(shapes().begin(), shapes().end(), &shapeChild->shape());
        return at == shapes().end() ? -1 : QAccessibleWidget::childCount() + int(at - shapes().begin());
    }

    // Widgets lie above the shapes drawn on their parent's surface.
    QAccessibleInterface *childAt(int x, int y) const override
    {
        if (QAccessibleInterface *above = QAccessibleWidget::childAt(x, y))
            return above;
        const QPoint at = widget()->mapFromGlobal(QPoint(x, y));
        Shape *shape = host_.shapeAt(at.x(), at.y());
        return shape && exposed(*shape) ? accessibleFor(*shape) : nullptr;
    }

    // The piece under the keyboard's cursor, while the surface has the focus.
    QAccessibleInterface *focusChild() const override
    {
        if (widget()->hasFocus())
            if (Shape *cursor = host_.cursor(); cursor && exposed(*cursor))
                return accessibleFor(*cursor);
        return QAccessibleWidget::focusChild();
    }

    QString text(QAccessible::Text kind) const override
    {
        QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && text.isEmpty())
            text = static_cast<SurfaceWidget *>(widget())->caption;
        return text;
    }

private:
    // A screen reader walks the children one by one: the list is made again only after the
    // shapes changed, so that walking a board of ten thousand pieces stays linear.
    const std::vector<Shape *> &shapes() const
    {
        const unsigned changes = static_cast<SurfaceWidget *>(widget())->shapeChanges;
        if (!listed_ || listedAt_ != changes) {
            shapes_ = exposedShapes(host_);
            listedAt_ = changes;
            listed_ = true;
        }
        return shapes_;
    }

    ShapeHost &host_;
    mutable std::vector<Shape *> shapes_;
    mutable unsigned listedAt_ = 0;
    mutable bool listed_ = false;
};

QAccessibleInterface *surfaceFactory(const QString &, QObject *object)
{
    auto *surface = dynamic_cast<SurfaceWidget *>(object);
    return surface ? new SurfaceAccessible(surface) : nullptr;
}

// Beyond this many shapes changed by one handler, one event tells that the surface's children
// changed, rather than one event per shape.
constexpr std::size_t fewShapes = 32;

void sendNews(SurfaceWidget *surface)
{
    SurfaceWidget::AccessibilityNews news = std::move(surface->news);
    surface->news = {};
    if (!listening())
        return;
    bool childrenChanged = news.many;
    if (!news.many) {
        for (const auto &[shape, changes] : news.shapes) {
            const bool shownOrHidden = changes & (1u << unsigned(ShapeChange::ShownOrHidden));
            const bool added = changes & (1u << unsigned(ShapeChange::Added));
            childrenChanged = childrenChanged || shownOrHidden || added;
            Shape &changed = *const_cast<Shape *>(shape);
            QAccessibleInterface *iface = nullptr;
            if (exposed(changed))
                iface = accessibleFor(changed);
            else if (auto known = shapeIds().find(shape); known != shapeIds().end())
                iface = QAccessible::accessibleInterface(known->second);
            if (!iface)
                continue;
            if (shownOrHidden || added) {
                QAccessibleEvent event(iface, exposed(changed) ? QAccessible::ObjectShow : QAccessible::ObjectHide);
                tellAssistive(event);
                QAccessible::State states;
                states.invisible = true;
                QAccessibleStateChangeEvent state(iface, states);
                tellAssistive(state);
            } else {
                QAccessibleEvent event(iface, QAccessible::NameChanged); // the mark is in the name
                tellAssistive(event);
            }
        }
    }
    if (childrenChanged) {
        QAccessibleEvent reorder(surface, QAccessible::ObjectReorder);
        tellAssistive(reorder);
    }
}

} // namespace

void noteShapeChange(ShapeHost &host, const Shape *shape, ShapeChange change)
{
    if (!listening())
        return;
    auto *surface = static_cast<SurfaceWidget *>(host.surface());
    if (!surface)
        return;
    SurfaceWidget::AccessibilityNews &news = surface->news;
    if (change == ShapeChange::Removed) {
        news.many = true; // the shapes listed may be gone by the time the news is sent
        news.shapes.clear();
    } else if (!news.many) {
        auto known = std::find_if(news.shapes.begin(), news.shapes.end(),
                                  [shape](const auto &entry) { return entry.first == shape; });
        if (known != news.shapes.end()) {
            known->second |= 1u << unsigned(change);
        } else if (news.shapes.size() < fewShapes) {
            news.shapes.emplace_back(shape, 1u << unsigned(change));
        } else {
            news.many = true;
            news.shapes.clear();
        }
    }
    if (!news.pending) {
        news.pending = true;
        QMetaObject::invokeMethod(
            surface, [surface] { sendNews(surface); }, Qt::QueuedConnection);
    }
}

void noteCursorMoved(ShapeHost &host)
{
    QWidget *surface = host.surface();
    if (!listening() || !surface || !surface->hasFocus())
        return;
    Shape *cursor = host.cursor();
    if (!cursor || !exposed(*cursor))
        return;
    QAccessibleEvent focus(accessibleFor(*cursor), QAccessible::Focus);
    tellAssistive(focus);
}

void setAccessibilityListener(AccessibilityListener watcher) { listener() = watcher; }

// Whether a client of assistive technology listens: the platform's bridge (or a test, or the
// benchmark) switches accessibility on and off through QAccessible::setActive.
bool assistiveListening() { return listening(); }

void tellAssistive(QAccessibleEvent &event)
{
    QAccessible::updateAccessibility(&event);
    tellAccessibilityListener(event);
}

void tellAccessibilityListener(QAccessibleEvent &event)
{
    if (listener())
        listener()(&event);
}

void watchAssistiveClients()
{
    static const bool watching = [] {
        static ListeningObserver observer;
        QAccessible::installActivationObserver(&observer);
        listening() = QAccessible::isActive();
        return true;
    }();
    (void)watching;
}

void installShapeAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(surfaceFactory);
        watchAssistiveClients();
        return true;
    }();
    (void)installed;
}

void forgetAccessibleShape(const Shape &shape)
{
    auto &ids = shapeIds();
    if (ids.empty())
        return;
    auto known = ids.find(&shape);
    if (known == ids.end())
        return;
    const QAccessible::Id id = known->second;
    ids.erase(known);
    QAccessibleInterface *iface = QAccessible::accessibleInterface(id);
    if (!iface)
        return;
    QAccessibleEvent gone(iface, QAccessible::ObjectDestroyed);
    QAccessible::updateAccessibility(&gone);
    QAccessible::deleteAccessibleInterface(id);
}

} // namespace toolkit

/*
 * Links the toolkit's widgets to Qt's accessibility framework. One shared flag records whether a
 * client listens, kept up to date by an activation observer, and one shared pointer holds an extra
 * listener that receives the events passed on here. Two factories build the interfaces: one for
 * surfaces, one for widgets marked as hidden. Each installer does its work on the first call and
 * nothing on later ones.
 */
#include "accessibility.h"

#include "qtsupport.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace toolkit {
namespace {

// The flag is created at first use, so it is ready even when called during static initialisation.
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

// A panel or a window's client area, named by its caption when it has no name of its own, and
// described by its value when it has one.
class SurfaceAccessible : public QAccessibleWidget
{
public:
    explicit SurfaceAccessible(SurfaceWidget *surface)
        : QAccessibleWidget(surface,
                            surface->parentWidget() && surface->parentWidget()->isWindow() ? QAccessible::Client
                                                                                           : QAccessible::Pane)
    { }

    QString text(QAccessible::Text kind) const override
    {
        const auto *surface = static_cast<SurfaceWidget *>(widget());
        // An empty value falls through to the base class, so a description set on the widget
        // itself still counts.
        if (kind == QAccessible::Description && !surface->value.isEmpty())
            return surface->value;
        QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && text.isEmpty())
            text = surface->caption;
        return text;
    }
};

QAccessibleInterface *surfaceFactory(const QString &, QObject *object)
{
    // Returning null for other objects lets Qt go on to the next factory.
    auto *surface = dynamic_cast<SurfaceWidget *>(object);
    return surface ? new SurfaceAccessible(surface) : nullptr;
}

constexpr char unseenProperty[] = "fractionsUnseen";

// Reports itself invisible, without text, children or actions, so that a client finds nothing to
// read or walk into below the widget.
class UnseenAccessible : public QAccessibleWidget
{
public:
    explicit UnseenAccessible(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::Pane)
    { }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = true;
        return state;
    }
    QString text(QAccessible::Text) const override { return {}; }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void *interface_cast(QAccessible::InterfaceType) override { return nullptr; }
};

QAccessibleInterface *unseenFactory(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    // The mark is read when Qt asks for an interface. Qt then keeps that interface, so a widget
    // has to be marked before its first query.
    return widget && widget->property(unseenProperty).toBool() ? new UnseenAccessible(widget) : nullptr;
}

} // namespace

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
    // The listener gets a pointer to the caller's event, valid just for the duration of the call.
    if (listener())
        listener()(&event);
}

void watchAssistiveClients()
{
    static const bool watching = [] {
        // Static because Qt keeps the pointer and calls it long after this lambda has returned.
        static ListeningObserver observer;
        QAccessible::installActivationObserver(&observer);
        // The observer hears of later changes only; a client that is already active has to be read
        // here.
        listening() = QAccessible::isActive();
        return true;
    }();
    (void)watching;
}

void hideFromAssistive(QWidget *widget)
{
    static const bool installed = [] {
        QAccessible::installFactory(unseenFactory);
        return true;
    }();
    (void)installed;
    widget->setProperty(unseenProperty, true);
}

void installSurfaceAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(surfaceFactory);
        watchAssistiveClients();
        return true;
    }();
    (void)installed;
}

} // namespace toolkit

#include "announcer.h"

#include "accessibility.h"
#include "form.h"
#include "qtsupport.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace toolkit {
namespace {

// The notification's widget: a point in the window's corner, drawn with nothing, below every
// control and out of the focus chain. Its text lives in its accessible name.
class NotificationWidget : public QWidget
{
public:
    explicit NotificationWidget(QWidget *parent)
        : QWidget(parent)
    {
        setGeometry(0, 0, 1, 1);
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        lower();
    }
};

class NotificationAccessible : public QAccessibleWidget
{
public:
    explicit NotificationAccessible(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::Notification)
    { }
};

QAccessibleInterface *notificationFactory(const QString &, QObject *object)
{
    auto *widget = dynamic_cast<NotificationWidget *>(object);
    return widget ? new NotificationAccessible(widget) : nullptr;
}

} // namespace

Announcer::Announcer(Form &owner)
    : widget_(new NotificationWidget(owner.clientArea()))
{
    static const bool installed = [] {
        QAccessible::installFactory(notificationFactory);
        watchAssistiveClients();
        return true;
    }();
    (void)installed;
    widget_->show();
}

void Announcer::say(const std::vector<std::string> &texts)
{
    if (texts.empty())
        return;
    QStringList lines;
    for (const std::string &text : texts)
        lines.append(toDisplay(text).simplified());
    widget_->setAccessibleName(lines.join(QLatin1Char(' ')));
    if (!assistiveListening())
        return;
    // A screen reader reads a notification when it shows: shown again, it is read again.
    QAccessibleEvent shown(widget_, QAccessible::ObjectShow);
    tellAssistive(shown);
}

} // namespace toolkit

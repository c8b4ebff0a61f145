#include "control.h"

#include "form.h"
#include "qtsupport.h"

#include <QApplication>
#include <QWidget>

namespace toolkit {

Control::Control(Form &owner, QWidget *widget)
    : Component(owner)
    , widget_(widget)
{
    // A parent widget deletes its children first; the control then outlives its widget.
    QObject::connect(widget_, &QObject::destroyed, widget_, [this] { widget_ = nullptr; });
}

Control::~Control()
{
    if (QWidget *widget = widget_) {
        widget_ = nullptr;
        // Only this control's own watch: others, such as Qt's accessibility cache, must still
        // learn that the widget is gone.
        QObject::disconnect(widget, &QObject::destroyed, widget, nullptr);
        delete widget;
    }
}

bool Control::visible() const { return !widget_->isHidden(); }
void Control::setVisible(bool visible)
{
    if (visible != widget_->isHidden())
        return; // the screen did not change
    const bool shown = visible && widget_->isHidden();
    widget_->setVisible(visible);
    // A panel shown or hidden changes the screen; a panel shown is where the pupil goes on.
    owner().checkFocusLater(shown && dynamic_cast<SurfaceWidget *>(widget_) ? widget_ : nullptr);
}
bool Control::enabled() const { return !widget_->testAttribute(Qt::WA_ForceDisabled); }
void Control::setEnabled(bool enabled) { widget_->setEnabled(enabled); }

int Control::left() const { return widget_->x(); }
int Control::top() const { return widget_->y(); }
int Control::width() const { return widget_->width(); }
int Control::height() const { return widget_->height(); }
void Control::setLeft(int left) { widget_->move(left, widget_->y()); }
void Control::setTop(int top) { widget_->move(widget_->x(), top); }
void Control::setWidth(int width) { widget_->resize(width, widget_->height()); }
void Control::setHeight(int height) { widget_->resize(widget_->width(), height); }
void Control::setBounds(int left, int top, int width, int height) { widget_->setGeometry(left, top, width, height); }

void Control::setColour(Colour colour)
{
    colour_ = colour;
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::Window, toQColor(colour));
    palette.setColor(QPalette::Button, toQColor(colour));
    palette.setColor(QPalette::Base, toQColor(colour));
    widget_->setPalette(palette);
    widget_->setAutoFillBackground(true);
}

// Qt hands a parent's colours down to its children; colours set on the child itself stay.
void Control::useStyleColours()
{
    const QPalette style = QApplication::palette(widget_);
    QPalette palette = widget_->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (auto role : {QPalette::Window, QPalette::Button, QPalette::Base})
            palette.setColor(group, role, style.color(group, role));
    widget_->setPalette(palette);
    widget_->setAutoFillBackground(true);
}

void Control::setFont(const Font &font)
{
    QFont qfont = widget_->font();
    if (!font.name.empty())
        qfont.setFamily(QString::fromStdString(font.name));
    if (font.height > 0)
        qfont.setPixelSize(font.height);
    qfont.setBold(font.bold);
    widget_->setFont(qfont);
    // Disabled controls keep the style's greyed text, so that they look disabled.
    QPalette palette = widget_->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive})
        for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            palette.setColor(group, role, toQColor(font.colour));
    widget_->setPalette(palette);
}

void Control::setHint(std::string hint)
{
    hint_ = std::move(hint);
    applyHint();
}

void Control::setShowHint(bool show)
{
    showHint_ = show;
    applyHint();
}

void Control::applyHint() { widget_->setToolTip(showHint_ ? toDisplay(hint_) : QString()); }

void Control::setFocus() { widget_->setFocus(Qt::OtherFocusReason); }

bool Control::hasFocus() const { return widget_->hasFocus(); }

void Control::setAccessibleName(const std::string &name) { widget_->setAccessibleName(toDisplay(name)); }

void Control::setAccessibleDescription(const std::string &description)
{
    widget_->setAccessibleDescription(toDisplay(description));
}

void Control::hideFromAssistive() { toolkit::hideFromAssistive(widget_); }

void Control::stackUnder(const Control &other) { widget_->stackUnder(other.widget_); }

} // namespace toolkit

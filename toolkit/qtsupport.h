#pragma once

#include "boundary.h"

// Conversions at the Qt boundary; included by the toolkit's sources only.

#include "colour.h"
#include "shape.h"

#include <QColor>
#include <QFrame>
#include <QString>
#include <QStringList>

#include <string>
#include <utility>
#include <vector>

class QAccessibleEvent;

namespace toolkit {

class Shape;
class ShapeHost;

inline QColor toQColor(Colour colour)
{
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

// Game texts are UTF-8; a carriage return inside one starts a new line on screen.
inline QString toDisplay(const std::string &text)
{
    QString shown = QString::fromUtf8(text.data(), qsizetype(text.size()));
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

// The texts of a list as shown on screen.
inline QStringList displayed(const std::vector<std::string> &lines)
{
    QStringList shown;
    shown.reserve(qsizetype(lines.size()));
    for (const std::string &line : lines)
        shown.append(QString::fromUtf8(line.data(), qsizetype(line.size())));
    return shown;
}

inline std::string fromQString(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

// The widget of a panel or of a window's client area: paints its own caption and colour,
// then its shapes, and passes mouse presses and hint requests to the shape underneath.
class SurfaceWidget : public QFrame
{
public:
    SurfaceWidget(ShapeHost &host, QWidget *parent);
    QString caption;
    ShapeHost &host() const { return host_; }
    // Counts the changes of the shapes drawn here (added, removed, moved, restyled), so that
    // a view of them knows when to look again.
    unsigned shapeChanges = 0;
    // What assistive technology has not yet been told (accessibility.cpp).
    struct AccessibilityNews
    {
        bool pending = false;
        bool many = false;
        std::vector<std::pair<const toolkit::Shape *, unsigned>> shapes; // a bit per ShapeChange
    };
    AccessibilityNews news;

    // Pressing a shape: its mouse-down handler, inside the error boundary.
    void press(toolkit::Shape &shape, MouseButton button, int x, int y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool event(QEvent *event) override;

private:
    ShapeHost &host_;
};

// Whether a client of assistive technology listens (watched once the first surface or board
// is made), and telling it an event: the platform's bridge and the test listener both hear it.
void watchAssistiveClients();
bool assistiveListening();
void tellAssistive(QAccessibleEvent &event);
// For an event Qt has already sent to the platform itself.
void tellAccessibilityListener(QAccessibleEvent &event);

// Assistive technology sees a surface's shapes as its children (accessibility.cpp): the
// surfaces install this once, and a shape leaving its surface forgets its interface.
void installShapeAccessibility();
void forgetAccessibleShape(const Shape &shape);

// What assistive technology is told of a surface's shapes, gathered and sent once the running
// handler has returned: one event per shape for a few changes, one for the whole surface for
// many (a cut of thousands of pieces). Nothing is gathered while no client listens.
enum class ShapeChange { Added, Removed, ShownOrHidden, Restyled };
void noteShapeChange(ShapeHost &host, const Shape *shape, ShapeChange change);
// The keyboard's cursor moved, or its surface took the focus: the piece is reported as focused.
void noteCursorMoved(ShapeHost &host);

} // namespace toolkit

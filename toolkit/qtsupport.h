#pragma once

#include "boundary.h"

// Conversions at the Qt boundary; included by the toolkit's sources only.

#include "colour.h"

#include <QColor>
#include <QFrame>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

class QAccessibleEvent;

namespace toolkit {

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
// then its shapes.
class SurfaceWidget : public QFrame
{
public:
    SurfaceWidget(ShapeHost &host, QWidget *parent);
    QString caption;
    QString value; // what a screen reader reads after the name (accessibility.cpp)

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ShapeHost &host_;
};

// Whether a client of assistive technology listens (watched once the first surface or board
// is made), and telling it an event: the platform's bridge and the test listener both hear it.
void watchAssistiveClients();
// The widget and what it holds are kept from assistive technology: an invisible pane with no
// name, text or children. Call before any client asked for it.
void hideFromAssistive(QWidget *widget);
bool assistiveListening();
void tellAssistive(QAccessibleEvent &event);
// For an event Qt has already sent to the platform itself.
void tellAccessibilityListener(QAccessibleEvent &event);

// Assistive technology names a surface by its caption when it has no name of its own
// (accessibility.cpp): the surfaces install this once.
void installSurfaceAccessibility();

} // namespace toolkit

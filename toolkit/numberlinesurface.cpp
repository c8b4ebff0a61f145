/*
 * Draws a number line from the look its source returns, and turns keys and mouse presses into
 * calls of the owner's handlers. The widget holds only a reference to its surface and reads the
 * source through it at each paint or key press. The surface checks that there is a marker to move
 * before it runs a handler. Nothing here shifts the marker itself: the drawing follows once the
 * source has a new look and changed() is called.
 */
#include "numberlinesurface.h"

#include "errors.h"
#include "linesource.h"
#include "numberlineaccessible.h"
#include "numberlinewidget.h"
#include "qtsupport.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace toolkit {

namespace {

const QColor stripColour(0xFF, 0xFF, 0x00); // a unit strip, as on the board
const QColor pieceColour(0x00, 0xFF, 0x00); // its pieces up to the marker
const QColor cueColour(0x00, 0x40, 0xE0);
const QColor pointColour(0xE0, 0x00, 0x00);
const QColor answerColour(0x00, 0x60, 0x00);

} // namespace

NumberLineWidget::NumberLineWidget(NumberLineSurface &surface, QWidget *parent)
    : QWidget(parent)
    , surface_(surface)
{
    setFocusPolicy(Qt::StrongFocus);
}

void NumberLineWidget::mousePressEvent(QMouseEvent *event)
{
    surface_.place(surface_.graduationAt(int(event->position().x())));
}

void NumberLineWidget::mouseMoveEvent(QMouseEvent *event)
{
    // buttons() tells what is held during the move; button() is always none for a move event.
    if (event->buttons() & Qt::LeftButton)
        surface_.place(surface_.graduationAt(int(event->position().x())));
}

void NumberLineWidget::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // The dotted focus frame is part of paintEvent, so gaining or losing focus needs a repaint.
    update();
}

void NumberLineWidget::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

// The strips fill the upper part when shown, the line lies below them; whole numbers are
// labelled under it, and the marks where to cut are numbered above it.
void NumberLineWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(backgroundRole()));
    // Without a source, the cleared background is all that shows.
    const LineSource *source = surface_.source();
    if (!source)
        return;
    const LineLook look = source->look();
    const int m = NumberLineSurface::margin;
    const int width = this->width() - 2 * m;
    const int graduations = look.units * look.divisions;
    // The source maps a graduation onto the width between the margins: a widget 400 pixels wide
    // gives it 340, and the result is shifted right by 30.
    const auto x = [&](int g) { return m + source->x(g, width); };
    // In a widget 120 high with strips, the line lies at 80 and the strips run from 15 to 60.
    const int lineY = look.stripShown ? height() * 2 / 3 : height() / 2;
    painter.setRenderHint(QPainter::Antialiasing);

    if (look.stripShown) {
        const int top = height() / 8;
        const int bottom = lineY - height() / 6;
        painter.setPen(QPen(Qt::black, 1));
        for (int g = 0; g < graduations; ++g) {
            // With the marker at 3, cells 0, 1 and 2 are filled; a negative marker fills none.
            painter.setBrush(look.marker > g ? pieceColour : stripColour);
            painter.drawRect(QRect(QPoint(x(g), top), QPoint(x(g + 1), bottom)));
        }
        // The unit borders come after the cells, whose fill and thin outlines would otherwise
        // cover them.
        painter.setPen(QPen(Qt::black, 3));
        for (int unit = 0; unit <= look.units; ++unit)
            painter.drawLine(x(unit * look.divisions), top, x(unit * look.divisions), bottom);
    }

    painter.setPen(QPen(Qt::black, 3));
    painter.drawLine(x(0), lineY, x(graduations), lineY);
    QFont font = painter.font();
    font.setPixelSize(20);
    font.setBold(true);
    painter.setFont(font);
    for (int g = 0; g <= graduations; ++g) {
        // With 4 divisions, graduations 0, 4 and 8 are whole and get the labels 0, 1 and 2.
        const bool whole = g % look.divisions == 0;
        painter.setPen(QPen(Qt::black, whole ? 3 : 2));
        const int reach = whole ? 18 : 10;
        painter.drawLine(x(g), lineY - reach, x(g), lineY + reach);
        if (whole && lineY + 46 <= height()) // a ruler too low for them goes without
            painter.drawText(QRect(x(g) - 30, lineY + 20, 60, 26), Qt::AlignCenter,
                             QString::number(g / look.divisions));
    }

    if (look.cueDivisions > 0) {
        font.setPixelSize(14);
        painter.setFont(font);
        const int cues = look.units * look.cueDivisions;
        // Cues need not fall on graduations, so they are placed by their own count. With 2 units
        // of 3 cues and a width of 300, cue 1 stands 50 pixels from the margin and its number is
        // centred at 25, in the middle of the part it closes. The products are taken in long long
        // so that they cannot overflow an int.
        for (int c = 1; c <= cues; ++c) {
            // The cue's graduation on this line's own scale, in the least common unit.
            const int cx = m + static_cast<int>(static_cast<long long>(c) * width / cues);
            painter.setPen(QPen(cueColour, 3, Qt::DashLine));
            painter.drawLine(cx, lineY - 34, cx, lineY + 34);
            const int mid = m + static_cast<int>((2LL * c - 1) * width / (2LL * cues));
            painter.setPen(cueColour);
            // The number's box begins 40 above the line and would be cut off at the top edge if
            // the line lay higher.
            if (lineY >= 40)
                painter.drawText(QRect(mid - 20, lineY - 40, 40, 20), Qt::AlignCenter, QString::number(c));
        }
    }

    if (look.answerDenominator > 0) {
        // Under the line: the unit cut as the answer cuts it, and an arrow up to its point with
        // the fraction written, so that it shows by its shape and words as well as its colour.
        const int answers = look.units * look.answerDenominator;
        // The answer has a scale of its own: for 3/4 on 2 units there are 8 parts, and the arrow
        // points at 3/8 of the width.
        const auto ax = [&](int a) { return m + static_cast<int>(static_cast<long long>(a) * width / answers); };
        painter.setPen(QPen(answerColour, 3));
        for (int a = 0; a <= answers; ++a)
            painter.drawLine(ax(a), lineY + 4, ax(a), lineY + 16);
        const int px = ax(look.answerNumerator);
        const QPolygon arrow({QPoint(px, lineY + 6), QPoint(px - 14, lineY + 36), QPoint(px + 14, lineY + 36)});
        painter.setBrush(answerColour);
        painter.drawPolygon(arrow);
        font.setPixelSize(22);
        painter.setFont(font);
        painter.drawText(QRect(px - 60, lineY + 38, 120, 28), Qt::AlignCenter,
                         QString::number(look.answerNumerator) + "/" + QString::number(look.answerDenominator));
    }

    // Graduation 0 is a real place, so a negative value stands for no mark.
    if (look.readMark >= 0) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(pointColour);
        painter.drawEllipse(QPoint(x(look.readMark), lineY), 9, 9);
    }
    // Drawn after the read mark, so the arrow stays on top where both share a graduation.
    if (look.marker >= 0) {
        const int mx = x(look.marker);
        const QPolygon arrow({QPoint(mx, lineY - 4), QPoint(mx - 12, lineY - 30), QPoint(mx + 12, lineY - 30)});
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(pointColour);
        painter.drawPolygon(arrow);
    }
    if (hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::black, 2, Qt::DotLine));
        // An outline reaches one pixel past the rectangle's width and height, so 3 is taken off
        // there to leave the same gap as the 2 on the other sides.
        painter.drawRect(rect().adjusted(2, 2, -3, -3));
    }
}

void NumberLineWidget::keyPressEvent(QKeyEvent *event)
{
    const LineSource *source = surface_.source();
    // Arrows on the numeric keypad carry KeypadModifier and are accepted; with Ctrl, Alt or Shift
    // the key goes to QWidget, which ignores it so that the parent can have it.
    if (!source || event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    const LineLook look = source->look();
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        surface_.move(-1);
        return;
    case Qt::Key_Right:
    case Qt::Key_Up:
        surface_.move(1);
        return;
    case Qt::Key_Home:
        surface_.place(0);
        return;
    case Qt::Key_End:
        surface_.place(look.units * look.divisions);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

// The widget receives a surface still under construction, so its constructor may store the
// reference but must not call through it.
NumberLineSurface::NumberLineSurface(Form &owner, QWidget *parent)
    : Control(owner, new NumberLineWidget(*this, parent))
{
    installNumberLineAccessibility();
}

NumberLineWidget &NumberLineSurface::line() const { return *static_cast<NumberLineWidget *>(widget()); }

void NumberLineSurface::setSource(const LineSource *source)
{
    source_ = source;
    changed();
}

// Call this after the source has changed: the name is taken at once, while update() only schedules
// a paint that reads the look later.
void NumberLineSurface::changed()
{
    line().update();
    value_ = source_ ? source_->accessibleValue() : std::string();
}

// place() asks this too, so a line without a move handler does not respond to the mouse either.
bool NumberLineSurface::takesKeys() const { return onMove_ && source_ && source_->look().marker >= 0; }

void NumberLineSurface::move(int by)
{
    if (!takesKeys())
        return;
    // A copy is run because the handler may call setOnMove(), which would destroy the function
    // while it is still executing.
    MoveHandler handler = onMove_;
    runHandler([&handler, by] { handler(by); });
}

void NumberLineSurface::place(int graduation)
{
    if (!onPlace_ || !takesKeys())
        return;
    // Copied for the same reason as in move(). The graduation is passed on as given, with no range
    // check here.
    PlaceHandler handler = onPlace_;
    runHandler([&handler, graduation] { handler(graduation); });
}

// Undoes the margin shift used in painting: x 30 becomes 0 for the source. A press in a margin
// gives it a value below 0 or beyond the width. The 0 returned without a source moves nothing,
// since place() then stops at takesKeys().
int NumberLineSurface::graduationAt(int x) const
{
    return source_ ? source_->graduationAt(x - margin, width() - 2 * margin) : 0;
}

void NumberLineSurface::setAccessibleDescription(const std::string &description)
{
    line().setAccessibleDescription(toDisplay(description));
}

} // namespace toolkit

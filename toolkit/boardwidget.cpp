#include "boardwidget.h"

#include "boardaccessible.h"
#include "boardsurface.h"
#include "piecesource.h"
#include "qtsupport.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace toolkit {

BoardWidget::BoardWidget(BoardSurface &surface, QWidget *parent)
    : QFrame(parent)
    , surface_(surface)
{
    installBoardAccessibility();
    // The kept image covers every pixel, background included: Qt need not fill it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    image_.resize(size(), devicePixelRatioF());
}

BoardWidget::~BoardWidget() { forgetBoardPieces(*this); }

QRect BoardWidget::cursorRing() const
{
    if (!hasFocus())
        return {};
    const int at = surface_.cursor();
    if (at < 0)
        return {};
    const PieceLook look = surface_.source()->look(at);
    return ringAround(QRect(look.left, look.top, look.width, look.height));
}

void BoardWidget::updateRing()
{
    const QRect ring = cursorRing();
    if (ring != ringShown_) {
        update(ringShown_);
        update(ring);
    }
}

void BoardWidget::cursorMoved()
{
    updateRing();
    noteBoardCursorMoved(*this);
}

void BoardWidget::paintEvent(QPaintEvent *event)
{
    if (image_.image().size() != (QSizeF(size()) * devicePixelRatioF()).toSize())
        image_.resize(size(), devicePixelRatioF());
    // The background's colour may differ between an active and an inactive window.
    const QColor background = palette().color(backgroundRole());
    if (background != background_) {
        background_ = background;
        image_.invalidateAll();
        if (event->rect() != rect())
            update();
    }
    image_.refresh(surface_.source(), background, [this](QPainter &painter) { drawFrame(&painter); });
    QPainter painter(this);
    // Scaled down on a small screen, the pieces keep sharp edges, as drawn shapes do.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRect area = event->rect();
    const qreal ratio = image_.image().devicePixelRatio();
    painter.drawImage(QRectF(area), image_.image(),
                      QRectF(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio));
    // The keyboard's cursor, while the board has the focus: a ring of black and white just
    // outside the piece, drawn over it; the piece's own pen and brush stay as they are.
    const QRect ring = cursorRing();
    if (!ring.isEmpty()) {
        const QRectF around = QRectF(ring.adjusted(4, 4, -4, -4));
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::black, 2));
        painter.drawRect(around.adjusted(-3, -3, 3, 3));
        painter.setPen(QPen(Qt::white, 2));
        painter.drawRect(around.adjusted(-1, -1, 1, 1));
    }
    if (ring != ringShown_ && !area.contains(ring))
        update(ring);
    ringShown_ = ring;
}

void BoardWidget::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    image_.resize(size(), devicePixelRatioF());
}

void BoardWidget::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        image_.invalidateAll();
        update();
    }
}

void BoardWidget::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    const int piece = surface_.pieceAt(at.x(), at.y()); // any button presses, as on the shapes it replaces
    if (piece < 0) {
        QFrame::mousePressEvent(event);
        return;
    }
    surface_.setCursor(piece); // the keyboard goes on from the piece last pressed
    surface_.press(piece);
}

// Arrows move the cursor (left and right along a row, up and down between rows), Home and End
// go to the first and last piece, Space and Enter press the piece as a left click would.
void BoardWidget::keyPressEvent(QKeyEvent *event)
{
    static const std::pair<int, CursorMove> moves[] = {
        {Qt::Key_Left, CursorMove::Left}, {Qt::Key_Right, CursorMove::Right}, {Qt::Key_Up, CursorMove::Up},
        {Qt::Key_Down, CursorMove::Down}, {Qt::Key_Home, CursorMove::First},  {Qt::Key_End, CursorMove::Last},
    };
    if (event->modifiers() & ~Qt::KeypadModifier || !surface_.takesKeys()) {
        QFrame::keyPressEvent(event);
        return;
    }
    for (const auto &[key, move] : moves) {
        if (event->key() == key) {
            surface_.moveCursor(move);
            return;
        }
    }
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        surface_.press(surface_.cursor());
        return;
    }
    if (const QString text = event->text(); text.size() == 1 && surface_.typed(text.toUcs4().value(0)))
        return;
    QFrame::keyPressEvent(event);
}

// Qt tells assistive technology that the board took the focus once this event is over: the
// piece under the cursor is told after it, so that a screen reader ends on the piece.
void BoardWidget::focusInEvent(QFocusEvent *event)
{
    QFrame::focusInEvent(event);
    updateRing();
    QMetaObject::invokeMethod(
        this, [this] { noteBoardCursorMoved(*this); }, Qt::QueuedConnection);
}

void BoardWidget::focusOutEvent(QFocusEvent *event)
{
    QFrame::focusOutEvent(event);
    update(ringShown_);
}

bool BoardWidget::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int piece = surface_.pieceAt(help->pos().x(), help->pos().y());
        if (piece < 0) // the board's own hint, if any
            return QFrame::event(event);
        const std::string hint = surface_.source()->hint(piece);
        if (hint.empty()) {
            QToolTip::hideText();
            event->ignore();
            return true;
        }
        const PieceLook look = surface_.source()->look(piece);
        QToolTip::showText(help->globalPos(), toDisplay(hint), this,
                           QRect(look.left, look.top, look.width, look.height));
        return true;
    }
    return QFrame::event(event);
}

} // namespace toolkit

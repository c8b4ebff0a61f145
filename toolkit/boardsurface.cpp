/*
 * Stands between a source's piece records and the widget that shows them. A report of changed
 * pieces goes first to the keyboard's cursor, then to the kept image, which works out the area to
 * repaint, and last to assistive technology. Input comes the other way: the widget asks which
 * piece lies at a point or under the cursor, then calls back here to run the handlers.
 */
#include "boardsurface.h"

#include "boardaccessible.h"
#include "boardwidget.h"
#include "errors.h"
#include "piecesource.h"
#include "qtsupport.h"

#include <QAccessible>

#include <limits>

namespace toolkit {

// The widget is made before this class's own members exist, so its constructor may keep the
// reference but must not call the surface.
BoardSurface::BoardSurface(Form &owner, QWidget *parent)
    : Control(owner, new BoardWidget(*this, parent))
{
    setBevel(Bevel::Raised);
}

BoardWidget &BoardSurface::board() const { return *static_cast<BoardWidget *>(widget()); }

void BoardSurface::setSource(const PieceSource *source)
{
    source_ = source;
    cursor_.reset();
    allChanged();
}

void BoardSurface::piecesChanged(int first, int last)
{
    BoardWidget &shown = board();
    // Counted before the change is noted, so that a reading order made earlier is already known to
    // be out of date.
    ++shown.changes;
    const bool cursorLost = cursor_.changed(source_, first, last);
    // The area joins old and new places: a 10 by 10 piece moved from x 0 to x 20 repaints 30 by
    // 10.
    shown.update(shown.image().changed(source_, first, last));
    // The ring lies up to 4 pixels outside its piece, beyond the area just updated.
    if (cursorLost)
        shown.updateRing();
    noteBoardChange(shown, first, last, cursorLost);
}

void BoardSurface::allChanged()
{
    BoardWidget &shown = board();
    ++shown.changes;
    const bool cursorLost = cursor_.changed(source_, 0, std::numeric_limits<int>::max());
    // The image cuts the last index to count - 1. Its returned area is not needed here, but the
    // call records each piece's place for later partial changes.
    shown.image().changed(source_, 0, std::numeric_limits<int>::max());
    shown.image().invalidateAll();
    shown.update();
    noteBoardChange(shown, -1, -1, cursorLost);
}

void BoardSurface::press(int index)
{
    // The keyboard passes the cursor as it is, so -1 can arrive here; the range is checked before
    // the source is read.
    if (!onPress_ || !source_ || index < 0 || index >= source_->count() || !source_->look(index).shown)
        return;
    PressHandler handler = onPress_; // the handler may replace itself
    runHandler([&handler, index] { handler(index); });
}

bool BoardSurface::typed(char32_t key)
{
    if (!onKey_)
        return false;
    KeyHandler handler = onKey_; // the handler may replace itself
    // Set only once the handler returns: one that ends in an exception leaves it false.
    bool used = false;
    runHandler([&handler, &used, key] { used = handler(key); });
    return used;
}

int BoardSurface::pieceAt(int x, int y) const
{
    if (!source_)
        return -1;
    // Backwards, since later pieces are drawn over earlier ones. Right and bottom edges are
    // excluded: left 10 and width 5 take x from 10 to 14.
    for (int i = source_->count() - 1; i >= 0; --i) {
        const PieceLook look = source_->look(i);
        if (look.shown && x >= look.left && x < look.left + look.width && y >= look.top && y < look.top + look.height)
            return i;
    }
    return -1;
}

int BoardSurface::cursor() { return cursor_.current(source_); }

void BoardSurface::setCursor(int index)
{
    if (cursor_.set(source_, index))
        board().cursorMoved();
}

bool BoardSurface::moveCursor(CursorMove move)
{
    if (!cursor_.move(source_, move))
        return false;
    board().cursorMoved();
    return true;
}

bool BoardSurface::takesKeys() const
{
    if (!onPress_ || !source_)
        return false;
    for (int i = 0, count = source_->count(); i < count; ++i)
        if (source_->look(i).shown)
            return true;
    return false;
}

void BoardSurface::setColour(Colour colour)
{
    Control::setColour(colour);
    board().image().invalidateAll();
    board().update();
}

void BoardSurface::setBevel(Bevel bevel)
{
    if (bevel == Bevel::Raised) {
        board().setFrameStyle(QFrame::Panel | QFrame::Raised);
        board().setLineWidth(1);
    } else {
        board().setFrameStyle(QFrame::NoFrame);
    }
    // The frame is drawn into the kept image, so a repaint alone would copy the old one.
    board().image().invalidateAll();
    board().update();
}

// Qt tells the platform of the new text; the test listener hears it too.
void BoardSurface::setAccessibleName(std::string name)
{
    if (name == accessibleName_)
        return;
    accessibleName_ = std::move(name);
    board().setAccessibleName(toDisplay(accessibleName_));
    QAccessibleEvent renamed(&board(), QAccessible::NameChanged);
    tellAccessibilityListener(renamed);
}

void BoardSurface::setAccessibleDescription(std::string description)
{
    if (description == accessibleDescription_)
        return;
    accessibleDescription_ = std::move(description);
    board().setAccessibleDescription(toDisplay(accessibleDescription_));
    QAccessibleEvent described(&board(), QAccessible::DescriptionChanged);
    tellAccessibilityListener(described);
}

} // namespace toolkit

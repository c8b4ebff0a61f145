#pragma once

#include "boundary.h"

#include "boardcursor.h"
#include "control.h"
#include "panel.h"

#include <functional>
#include <string>

class QWidget;

namespace toolkit {

class BoardWidget;
class PieceSource;

// A board of pieces as one control: it draws them, finds the one under the mouse, shows their
// hints, moves the keyboard's cursor over them and shows them to assistive technology, all by
// reading the source's records. It keeps no object per piece; the source tells it which
// pieces changed, and only those are drawn and told again.
class BoardSurface : public Control
{
public:
    using PressHandler = std::function<void(int index)>;
    // A character typed on the board; true when the handler used it.
    using KeyHandler = std::function<bool(char32_t key)>;

    BoardSurface(Form &owner, QWidget *parent);

    const PieceSource *source() const { return source_; }
    // The source must outlive the surface or be replaced first; null shows no piece.
    void setSource(const PieceSource *source);
    // Pieces first to last (from 0, inclusive) changed; the count may have grown or shrunk.
    void piecesChanged(int first, int last);
    void allChanged();

    // A mouse-down of any button on a shown piece (the topmost: a later piece lies over an earlier one),
    // or Space or Enter on the keyboard's cursor.
    void setOnPress(PressHandler handler) { onPress_ = std::move(handler); }
    // Runs the press handler on a shown piece, inside the error boundary.
    void press(int index);
    void setOnKey(KeyHandler handler) { onKey_ = std::move(handler); }
    // Runs the key handler inside the error boundary; false when it did not use the key.
    bool typed(char32_t key);

    // The topmost shown piece at (x, y) of the surface, or -1.
    int pieceAt(int x, int y) const;
    // The piece under the keyboard's cursor, -1 when none is shown.
    int cursor();
    void setCursor(int index);
    bool moveCursor(CursorMove move);
    // Whether the surface takes the keyboard: a press handler and a piece shown.
    bool takesKeys() const;

    void setColour(Colour colour) override;
    void setBevel(Bevel bevel);

    // What assistive technology says of the board itself.
    const std::string &accessibleName() const { return accessibleName_; }
    void setAccessibleName(std::string name);
    const std::string &accessibleDescription() const { return accessibleDescription_; }
    void setAccessibleDescription(std::string description);

private:
    BoardWidget &board() const;

    const PieceSource *source_ = nullptr;
    PressHandler onPress_;
    KeyHandler onKey_;
    BoardCursor cursor_;
    std::string accessibleName_;
    std::string accessibleDescription_;
};

} // namespace toolkit

#pragma once

#include "boundary.h"

#include "boardimage.h"

#include <QAccessible>
#include <QFrame>

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace toolkit {

class BoardSurface;

// The widget of a board surface: blits the kept image of the pieces, draws the keyboard's
// cursor over it, and passes mouse presses, keys and hint requests to the surface.
class BoardWidget : public QFrame
{
public:
    BoardWidget(BoardSurface &surface, QWidget *parent);
    ~BoardWidget() override;

    BoardSurface &surface() const { return surface_; }
    BoardImage &image() { return image_; }

    // Counts the changes of the pieces, so that the list of those shown is made again only
    // when they changed.
    unsigned changes = 0;
    // What assistive technology has not yet been told (boardaccessible.cpp): the pieces
    // changed, each with its states before (shown, checked), or many of them.
    struct AccessibilityNews
    {
        bool pending = false;
        bool many = false;
        bool cursorLost = false;
        std::vector<std::pair<int, std::uint8_t>> pieces;
    };
    AccessibilityNews news;
    // The states of each piece (shown, checked) as last told, a byte a piece: what changed is
    // known only against them, the source holding the new states alone.
    std::vector<std::uint8_t> pieceStates;
    // The interfaces assistive technology holds for pieces, by index.
    std::unordered_map<int, QAccessible::Id> pieceIds;
    // The shown pieces in reading order, as assistive technology lists them, and the place of
    // each piece among them (-1: hidden); made again only after the pieces changed.
    struct ReadingOrder
    {
        std::vector<int> pieces;
        std::vector<int> places;
        unsigned madeAt = 0;
        bool made = false;
    };
    ReadingOrder reading;

    // The area of the cursor's ring around a piece.
    static QRect ringAround(const QRect &piece) { return piece.adjusted(-4, -4, 4, 4); }
    // The ring leaves its old place for the cursor's piece now.
    void updateRing();
    // As updateRing, and assistive technology follows.
    void cursorMoved();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool event(QEvent *event) override;

private:
    QRect cursorRing() const;

    BoardSurface &surface_;
    BoardImage image_;
    QRect ringShown_; // where the cursor's ring was last drawn
    QColor background_;
};

} // namespace toolkit

#pragma once

#include "boundary.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <functional>
#include <vector>

class QPainter;

namespace toolkit {

class PieceSource;

// The pixels of a board, kept between paints: each piece is a fill with a one-pixel outline
// of its pen, written straight into the image, later pieces over earlier ones. Only the part
// where pieces changed is drawn again; for that, the place where each piece was last drawn is
// kept (a rectangle a piece, nothing else of it).
class BoardImage
{
public:
    // A new size or pixel density: everything is drawn again.
    void resize(QSize size, qreal ratio);
    void invalidate(const QRect &area);
    void invalidateAll();
    // Pieces first to last changed, the count may have changed too: the places they left and
    // the places they take now must be drawn again. Returns that area.
    QRect changed(const PieceSource *source, int first, int last);

    // Brings the changed area up to date: the background, then whatever decorates the surface
    // (its frame), then the pieces over it.
    using Underlay = std::function<void(QPainter &painter)>;
    void refresh(const PieceSource *source, QColor background, const Underlay &underlay);
    const QImage &image() const { return image_; }

    // Where a piece's pixels lie: a piece one pixel thin is drawn as a line that may reach a
    // pixel past its bottom or right edge.
    static QRect extent(int left, int top, int width, int height);

private:
    void drawPiece(int left, int top, int width, int height, QRgb brush, QRgb pen, int penWidth, const QRect &clip);
    void fill(const QRect &area, QRgb colour);

    QImage image_;
    qreal ratio_ = 1;
    std::vector<QRect> drawn_; // by piece, empty while hidden
    QRect dirty_;
};

} // namespace toolkit

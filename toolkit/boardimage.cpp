#include "boardimage.h"

#include "piecesource.h"
#include "qtsupport.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace toolkit {

void BoardImage::resize(QSize size, qreal ratio)
{
    ratio_ = ratio > 0 ? ratio : 1;
    image_ = QImage(QSize(qRound(size.width() * ratio_), qRound(size.height() * ratio_)), QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio_);
    invalidateAll();
}

void BoardImage::invalidate(const QRect &area) { dirty_ |= area; }

void BoardImage::invalidateAll() { dirty_ = QRect(QPoint(0, 0), (QSizeF(image_.size()) / ratio_).toSize()); }

QRect BoardImage::extent(int left, int top, int width, int height)
{
    if (width <= 0 || height <= 0 || (width == 1 && height == 1))
        return {};
    const int thin = width == 1 || height == 1 ? 1 : 0;
    return QRect(left, top, width + thin, height + thin);
}

QRect BoardImage::changed(const PieceSource *source, int first, int last)
{
    const int count = source ? source->count() : 0;
    QRect area;
    // Pieces beyond the count are gone: their places are drawn again.
    for (std::size_t i = std::size_t(count); i < drawn_.size(); ++i)
        area |= drawn_[i];
    drawn_.resize(std::size_t(count));
    first = std::max(first, 0);
    last = std::min(last, count - 1);
    for (int i = first; i <= last; ++i) {
        const PieceLook look = source->look(i);
        QRect &was = drawn_[std::size_t(i)];
        const QRect now = look.shown ? extent(look.left, look.top, look.width, look.height) : QRect();
        if (now == was && now.isEmpty())
            continue;
        area |= was | now;
        was = now;
    }
    dirty_ |= area;
    return area;
}

// The first row is written pixel by pixel, the others copied from it: the copy is the C
// library's, the fastest way to move memory here.
void BoardImage::fill(const QRect &area, QRgb colour)
{
    if (area.isEmpty())
        return;
    const qsizetype stride = image_.bytesPerLine();
    uchar *row = image_.bits() + area.top() * stride + qsizetype(area.left()) * qsizetype(sizeof(QRgb));
    auto *first = reinterpret_cast<QRgb *>(row);
    std::fill_n(first, area.width(), colour);
    const std::size_t bytes = std::size_t(area.width()) * sizeof(QRgb);
    for (int y = 1; y < area.height(); ++y)
        std::memcpy(row + y * stride, first, bytes);
}

// As Qt's painter draws a rectangle with a one-pixel pen inside its bounds: the outline on its
// edge pixels and the brush within; a piece one pixel thin is a line that starts a pixel in and
// is at least two pixels long; a piece of one pixel draws nothing.
void BoardImage::drawPiece(int left, int top, int width, int height, QRgb brush, QRgb pen, int penWidth,
                           const QRect &clip)
{
    const int x0 = int(std::lround(left * ratio_)), x1 = int(std::lround((left + width) * ratio_));
    const int y0 = int(std::lround(top * ratio_)), y1 = int(std::lround((top + height) * ratio_));
    const int across = x1 - x0, down = y1 - y0;
    if (across <= 0 || down <= 0 || (across == 1 && down == 1))
        return;
    if (across == 1) {
        fill(QRect(QPoint(x0, y0 + 1), QPoint(x0, y0 + std::max(2, down - 1))) & clip, pen);
        return;
    }
    if (down == 1) {
        fill(QRect(QPoint(x0 + 1, y0), QPoint(x0 + std::max(2, across - 1), y0)) & clip, pen);
        return;
    }
    const int line = std::max(1, int(std::lround(ratio_ * penWidth)));
    const QRect whole(x0, y0, across, down);
    if (across <= 2 * line || down <= 2 * line) {
        fill(whole & clip, pen);
        return;
    }
    fill(QRect(x0, y0, across, line) & clip, pen);
    fill(QRect(x0, y1 - line, across, line) & clip, pen);
    fill(QRect(x0, y0 + line, line, down - 2 * line) & clip, pen);
    fill(QRect(x1 - line, y0 + line, line, down - 2 * line) & clip, pen);
    fill(whole.adjusted(line, line, -line, -line) & clip, brush);
}

void BoardImage::refresh(const PieceSource *source, QColor background, const Underlay &underlay)
{
    const QRect logical = dirty_ & QRect(QPoint(0, 0), (QSizeF(image_.size()) / ratio_).toSize());
    dirty_ = QRect();
    if (logical.isEmpty())
        return;
    const QRect clip
        = QRectF(logical.x() * ratio_, logical.y() * ratio_, logical.width() * ratio_, logical.height() * ratio_)
              .toAlignedRect()
        & image_.rect();
    fill(clip, background.rgb());
    if (underlay) {
        QPainter painter(&image_);
        painter.setClipRect(logical);
        underlay(painter);
    }
    if (!source)
        return;
    for (int i = 0, count = source->count(); i < count; ++i) {
        const PieceLook look = source->look(i);
        if (!look.shown || look.width <= 0 || look.height <= 0)
            continue;
        if (!extent(look.left, look.top, look.width, look.height).intersects(logical))
            continue;
        drawPiece(look.left, look.top, look.width, look.height, toQColor(look.brush).rgb(), toQColor(look.pen).rgb(),
                  look.penWidth, clip);
    }
}

} // namespace toolkit

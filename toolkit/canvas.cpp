/*
 * Draws rectangles and text into one image that lasts as long as the canvas. The setters only
 * store pen, brush and font; each drawing call opens its own painter, applies what is stored and
 * then notifies the owner. Measuring builds its font the same way and against the same image, so
 * the sizes agree with what is drawn.
 */
#include "canvas.h"

#include "qtsupport.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <QtMath>

namespace toolkit {
namespace {

// Point sizes are turned into pixels as the screen does, so text measures as it shows.
int dotsPerMetre()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a screen, 96 dots per inch gives 96 / 0.0254, rounded to 3780 dots per metre.
    const qreal dpi = screen ? screen->logicalDotsPerInch() : 96.0;
    return qRound(dpi / 0.0254);
}

} // namespace

// Rounded up so that a part pixel is still covered: width 101 at ratio 1.5 makes 152 device
// pixels. At least 1, as a QImage without area is null and cannot be painted on.
Canvas::Canvas(int width, int height, Colour background, double pixelRatio)
    : image_(std::make_unique<QImage>(std::max(qCeil(width * pixelRatio), 1), std::max(qCeil(height * pixelRatio), 1),
                                      QImage::Format_RGB32))
{
    image_->setDevicePixelRatio(pixelRatio);
    image_->setDotsPerMeterX(dotsPerMetre());
    image_->setDotsPerMeterY(dotsPerMetre());
    // A new QImage holds uninitialised pixels until filled.
    image_->fill(toQColor(background));
}

// Defined here because the header only declares QImage, and unique_ptr needs the whole type to
// delete it.
Canvas::~Canvas() = default;

void Canvas::setFont(const std::string &name, int points, bool bold, Colour colour)
{
    fontName_ = name;
    fontPoints_ = points;
    fontBold_ = bold;
    fontColour_ = colour;
}

void Canvas::changed()
{
    if (onChange_)
        onChange_();
}

void Canvas::rectangle(int x1, int y1, int x2, int y2)
{
    if (x2 <= x1 || y2 <= y1)
        return;
    QPainter painter(image_.get());
    const QRect area(x1, y1, x2 - x1, y2 - y1);
    if (brushStyle_ == BrushStyle::Solid)
        painter.fillRect(area, toQColor(brushColour_));
    // Qt draws a pen of width 0 as a one-pixel line, so no outline has to mean no drawRect.
    if (penWidth_ > 0) {
        // The pen is centred on the rectangle's edge, as wide as set.
        painter.setPen(QPen(toQColor(penColour_), penWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        const qreal half = 0.5;
        // With x1 = 10 and x2 = 20 the line runs from 10.5 to 19.5, so a one-pixel pen fills
        // exactly the edge pixels 10 and 19.
        painter.drawRect(QRectF(x1 + half, y1 + half, area.width() - 1, area.height() - 1));
    }
    changed();
}

static QFont makeFont(const std::string &name, int points, bool bold)
{
    QFont font(QString::fromStdString(name));
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

int Canvas::textWidth(const std::string &text) const
{
    const QFontMetrics metrics(makeFont(fontName_, fontPoints_, fontBold_), image_.get());
    return metrics.horizontalAdvance(QString::fromStdString(text));
}

// The text does not matter: this is the font's height for a single line.
int Canvas::textHeight(const std::string &) const
{
    return QFontMetrics(makeFont(fontName_, fontPoints_, fontBold_), image_.get()).height();
}

void Canvas::textOut(int x, int y, const std::string &text)
{
    QPainter painter(image_.get());
    const QFont font = makeFont(fontName_, fontPoints_, fontBold_);
    painter.setFont(font);
    const QFontMetrics metrics(font, image_.get());
    const QString shown = QString::fromStdString(text);
    if (brushStyle_ == BrushStyle::Solid)
        painter.fillRect(QRect(x, y, metrics.horizontalAdvance(shown), metrics.height()), toQColor(brushColour_));
    painter.setPen(toQColor(fontColour_));
    // drawText takes the baseline, so the ascent is added to put the top of the text at y.
    painter.drawText(x, y + metrics.ascent(), shown);
    changed();
}

} // namespace toolkit

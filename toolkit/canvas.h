#pragma once

#include "boundary.h"

#include "colour.h"

#include <functional>
#include <memory>
#include <string>

class QImage;

namespace toolkit {

enum class BrushStyle { Solid, Clear };

// A drawing surface over a kept image: what is drawn stays shown until drawn over. Drawing is
// in logical pixels; the image has pixelRatio device pixels to each, so that it shows sharp.
class Canvas
{
public:
    Canvas(int width, int height, Colour background, double pixelRatio = 1.0);
    ~Canvas();

    void setBrushColour(Colour colour) { brushColour_ = colour; }
    void setBrushStyle(BrushStyle style) { brushStyle_ = style; }
    void setPenColour(Colour colour) { penColour_ = colour; }
    void setPenWidth(int width) { penWidth_ = width; }
    void setFont(const std::string &name, int points, bool bold, Colour colour);

    // Outline with the pen and interior with the brush over x1 <= x < x2, y1 <= y < y2.
    // A rectangle with no area (x2 <= x1 or y2 <= y1) draws nothing.
    void rectangle(int x1, int y1, int x2, int y2);
    int textWidth(const std::string &text) const;
    int textHeight(const std::string &text) const;
    // Writes text with its top-left corner at (x, y), over a clear or brush-filled box.
    void textOut(int x, int y, const std::string &text);

    const QImage &image() const { return *image_; }
    // Called after each drawing operation, so the owner repaints.
    void setOnChange(std::function<void()> notify) { onChange_ = std::move(notify); }

private:
    void changed();

    std::unique_ptr<QImage> image_;
    std::string fontName_ = "Sans Serif";
    int fontPoints_ = 10;
    bool fontBold_ = false;
    Colour fontColour_ = 0;
    Colour brushColour_ = 0xFFFFFF;
    BrushStyle brushStyle_ = BrushStyle::Solid;
    Colour penColour_ = 0;
    int penWidth_ = 1;
    std::function<void()> onChange_;
};

} // namespace toolkit

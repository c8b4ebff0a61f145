#pragma once

#include "boundary.h"

#include "control.h"

#include <memory>
#include <string>

namespace toolkit {

class Canvas;

enum class Alignment { Left, Centre };

// A text label. By default it fits its size to a new caption at once; a carriage return
// in the caption starts a new line. A fixed-size label can carry a drawing surface.
class Label : public Control
{
public:
    explicit Label(Form &owner, QWidget *parent);
    ~Label() override;

    const std::string &caption() const { return caption_; }
    void setCaption(std::string caption);
    void setAutoSize(bool autoSize);
    // Auto-size, but keep the present size until fitIfPending() or the next caption: a layout
    // gives sizes that fit its captions, and measuring text loads its font.
    void setAutoSizeLater();
    void fitIfPending();
    void setAlignment(Alignment alignment);
    void setFont(const Font &font) override;

    // The drawing surface, sized to the label; what is drawn stays until drawn over.
    Canvas &canvas();

private:
    void fit();

    std::string caption_;
    std::unique_ptr<Canvas> canvas_;
    bool autoSize_ = true;
    bool fitPending_ = false;
};

} // namespace toolkit

/*
 * Shows text in a QLabel or, once canvas() has been called, a drawn image instead, and fits the
 * widget to its content while auto size is on. Caption, font and auto-size changes all end in fit,
 * which also clears a fit that setAutoSizeLater had put off.
 */
#include "label.h"

#include "canvas.h"
#include "qtsupport.h"

#include <QLabel>
#include <QPainter>

namespace toolkit {
namespace {

// A label that shows its canvas, once it has one, in place of its text.
class LabelWidget : public QLabel
{
public:
    using QLabel::QLabel;
    const Canvas *canvas = nullptr;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        if (!canvas) {
            QLabel::paintEvent(event);
            return;
        }
        QPainter painter(this);
        painter.drawImage(0, 0, canvas->image());
    }
};

} // namespace

Label::Label(Form &owner, QWidget *parent)
    : Control(owner, new LabelWidget(parent))
{
    auto *label = static_cast<QLabel *>(widget());
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFocusPolicy(Qt::NoFocus);
}

Label::~Label() = default;

void Label::setCaption(std::string caption)
{
    if (caption == caption_)
        return; // nothing to lay out or fit again
    caption_ = std::move(caption);
    static_cast<QLabel *>(widget())->setText(toDisplay(caption_));
    fit();
}

void Label::setAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    fit();
}

void Label::setAlignment(Alignment alignment)
{
    const Qt::Alignment horizontal = alignment == Alignment::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
    static_cast<QLabel *>(widget())->setAlignment(horizontal | Qt::AlignTop);
}

void Label::setFont(const Font &font)
{
    Control::setFont(font);
    fit();
}

// Sets the flags without resizing. A caption or font change before fitIfPending fits the label at
// once and ends the wait.
void Label::setAutoSizeLater()
{
    autoSize_ = true;
    fitPending_ = true;
}

void Label::fitIfPending()
{
    if (fitPending_)
        fit();
}

void Label::fit()
{
    fitPending_ = false;
    if (autoSize_)
        widget()->resize(widget()->sizeHint());
}

// Made on first use with the label's size and colour at that moment, white if it has none. From
// then on the widget paints the canvas, and each change reported by it asks for a repaint.
Canvas &Label::canvas()
{
    if (!canvas_) {
        canvas_
            = std::make_unique<Canvas>(width(), height(), colour().value_or(0xFFFFFF), widget()->devicePixelRatioF());
        QWidget *shown = widget();
        canvas_->setOnChange([shown] { shown->update(); });
        static_cast<LabelWidget *>(widget())->canvas = canvas_.get();
    }
    return *canvas_;
}

} // namespace toolkit

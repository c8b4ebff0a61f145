/*
 * Builds a container control on a SurfaceWidget, which is also the surface its shapes are drawn
 * on; the setters convert texts for display and store them in that widget.
 */
#include "panel.h"

#include "qtsupport.h"

namespace toolkit {

Panel::Panel(Form &owner, QWidget *parent)
    : Control(owner, new SurfaceWidget(*this, parent))
{
    setSurface(widget());
    setBevel(Bevel::Raised);
}

Panel::~Panel() { detachAll(); }

void Panel::setCaption(std::string caption)
{
    caption_ = std::move(caption);
    static_cast<SurfaceWidget *>(widget())->caption = toDisplay(caption_);
    // The widget's caption is a plain field, so setting it does not cause a repaint.
    widget()->update();
}

void Panel::setAccessibleValue(const std::string &value)
{
    static_cast<SurfaceWidget *>(widget())->value = toDisplay(value);
}

void Panel::setBevel(Bevel bevel)
{
    auto *frame = static_cast<QFrame *>(widget());
    if (bevel == Bevel::Raised) {
        frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
        frame->setLineWidth(1);
    } else {
        frame->setFrameStyle(QFrame::NoFrame);
    }
}

} // namespace toolkit

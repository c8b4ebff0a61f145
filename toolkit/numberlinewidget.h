#pragma once

#include "boundary.h"

#include <QWidget>

namespace toolkit {

class NumberLineSurface;

// The widget of a number line surface: paints the look, passes keys and the mouse on.
class NumberLineWidget : public QWidget
{
public:
    NumberLineWidget(NumberLineSurface &surface, QWidget *parent);

    NumberLineSurface &surface() const { return surface_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    NumberLineSurface &surface_;
};

} // namespace toolkit

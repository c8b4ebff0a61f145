#pragma once

#include "boundary.h"

#include <QGraphicsView>
#include <QPointer>

namespace toolkit {

// Shows a window scaled down, through a scene: Qt's own scale factor does not draw widgets
// below a ratio of 1. Closing the view closes the window it shows.
class ScaledView : public QGraphicsView
{
public:
    ScaledView(QWidget *window, qreal factor);
    // The window takes a new size: the view follows at the same scale.
    void fit(int width, int height);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QPointer<QWidget> window_;
};

} // namespace toolkit

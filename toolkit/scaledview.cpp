#include "scaledview.h"

#include <QCloseEvent>
#include <QGraphicsProxyWidget>
#include <QtMath>

namespace toolkit {

ScaledView::ScaledView(QWidget *window, qreal factor)
    : window_(window)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without antialiasing, the backgrounds of neighbouring controls meet without a seam.
    setRenderHints(QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // Partial updates at a fractional scale leave seams of a pixel: the whole view is drawn.
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setWindowTitle(window->windowTitle());
    auto *scene = new QGraphicsScene(this);
    const QPoint at = window->pos();
    QGraphicsProxyWidget *proxy = scene->addWidget(window);
    proxy->setPos(0, 0);
    scene->setSceneRect(0, 0, window->width(), window->height());
    setScene(scene);
    scale(factor, factor);
    setFixedSize(qCeil(window->width() * factor), qCeil(window->height() * factor));
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    move(at);
}

void ScaledView::fit(int width, int height)
{
    const qreal factor = transform().m11();
    scene()->setSceneRect(0, 0, width, height);
    setFixedSize(qCeil(width * factor), qCeil(height * factor));
}

void ScaledView::closeEvent(QCloseEvent *event)
{
    if (window_ && window_->isVisible())
        window_->close();
    event->accept();
}

} // namespace toolkit

#include "image.h"

#include "qtsupport.h"

#include <QIcon>
#include <QImageReader>
#include <QLabel>

namespace toolkit {

Image::Image(Form &owner, QWidget *parent)
    : Control(owner, new QLabel(parent))
{ }

void Image::setPicture(const std::string &resource)
{
    // Drawn at the screen's pixel density, so that a scalable picture stays sharp.
    auto *label = static_cast<QLabel *>(widget());
    const QString file = QString::fromStdString(resource);
    label->setPixmap(QIcon(file).pixmap(QImageReader(file).size(), label->devicePixelRatioF()));
}

} // namespace toolkit

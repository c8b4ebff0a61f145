#include "application.h"

#include <QApplication>
#include <QIcon>
#include <QStyleFactory>

namespace toolkit {

Application::Application(int &argc, char **argv)
    : app_(std::make_unique<QApplication>(argc, argv))
{
    // One style everywhere, so that control colours show the same on every desktop.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

Application::~Application() = default;

void Application::setIcon(const std::string &resource)
{
    QApplication::setWindowIcon(QIcon(QString::fromStdString(resource)));
}

int Application::run()
{
    return QApplication::exec();
}

} // namespace toolkit

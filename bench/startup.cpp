// Start-up to the first painted frame: the game's windows against an empty frameless window of
// the same size, each timed as a whole process over several runs.

#include "figures.h"
#include "suites.h"

#include "shell/form1.h"
#include "shell/form2.h"
#include "toolkit/application.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Ends the event loop once the window has painted for the first time.
class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

double medianOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double runChild(const char *self, const char *which, const QString &directory)
{
    QProcess child;
    child.setWorkingDirectory(directory);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    child.start(QString::fromLocal8Bit(self), {QStringLiteral("--startup-child"), QString::fromLatin1(which)});
    child.waitForFinished(-1);
    return double(clock.nsecsElapsed()) / 1e6;
}

} // namespace

int startupChild(int argc, char **argv)
{
    FirstPaint firstPaint;
    if (std::strcmp(argv[2], "empty") == 0) {
        QApplication application(argc, argv);
        QWidget window;
        window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        window.resize(1064, 688);
        window.installEventFilter(&firstPaint);
        window.show();
        return QApplication::exec();
    }
    toolkit::Application application(argc, argv);
    application.setIcon(":/resources/icon.svg");
    TForm1 form1;
    TForm2 form2;
    form1.Timer1->setEnabled(false);
    form1.widget()->installEventFilter(&firstPaint);
    form1.centreOnScreen();
    form1.show();
    return application.run();
}

void benchStartup(const char *self)
{
    QTemporaryDir directory; // the game creates its pupils' directory where it starts
    constexpr int runs = 15;
    std::vector<double> game, empty;
    runChild(self, "empty", directory.path()); // warm the caches for both
    runChild(self, "game", directory.path());
    for (int i = 0; i < runs; ++i) {
        empty.push_back(runChild(self, "empty", directory.path()));
        game.push_back(runChild(self, "game", directory.path()));
    }
    const double floor = medianOf(empty);
    printFigure("startup_empty_window", floor, "ms", floor);
    printFigure("startup_to_first_frame", medianOf(game), "ms", floor);
}

#include "application.h"

#include "form.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QIcon>
#include <QLibraryInfo>
#include <QSocketNotifier>
#include <QStyleFactory>
#include <QTranslator>

#include <fontconfig/fontconfig.h>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace toolkit {
namespace {

int signalPipe[2] = {-1, -1};

// Only async-signal-safe work here: the event loop picks the byte up.
void onTerminate(int)
{
    const char byte = 1;
    [[maybe_unused]] auto written = ::write(signalPipe[0], &byte, 1);
}

// The families the layout names, each followed by the closest installed one of the same kind
// (fonts/65-fractions.conf): added to fontconfig's own rules before Qt reads them.
void addFontRules()
{
    QFile rules(QStringLiteral(":/fonts/65-fractions.conf"));
    if (!FcInit() || !rules.open(QIODevice::ReadOnly))
        return;
    const QByteArray text = rules.readAll();
    FcConfigParseAndLoadFromMemory(FcConfigGetCurrent(), reinterpret_cast<const FcChar8 *>(text.constData()), FcTrue);
}

} // namespace

Application::Application(int &argc, char **argv)
{
    addFontRules();
    app_ = std::make_unique<QApplication>(argc, argv);
    translate();
    // One style everywhere, so that control colours show the same on every desktop.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Unhinted glyphs take their advances from the font's tables instead of being loaded one
    // by one, which cuts the glyph work of the first frame to about a third; the text sizes
    // here are large enough not to need hinting.
    QFont font = QApplication::font();
    font.setHintingPreference(QFont::PreferNoHinting);
    QApplication::setFont(font);
    // A steady caret: a blinking one wakes the machine twice a second while the window waits
    // on its welcome screen.
    QApplication::setCursorFlashTime(0);
    catchTerminate();
}

// The game speaks French only: Qt's own texts (a text field's menu, the buttons of a box)
// are French too, whatever the session's language.
void Application::translate()
{
    translator_ = std::make_unique<QTranslator>();
    if (translator_->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator_.get());
}

// Stop requests are caught from the start; the event loop handles them once it runs.
void Application::catchTerminate()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, app_.get());
    QObject::connect(notifier, &QSocketNotifier::activated, [this, notifier] {
        notifier->setEnabled(false);
        char byte;
        [[maybe_unused]] auto read = ::read(signalPipe[1], &byte, 1);
        // A window that stays open (a game it could not save yet) keeps the program running.
        if (mainWindow_ && !mainWindow_->close()) {
            notifier->setEnabled(true);
            return;
        }
        QCoreApplication::quit();
    });
    struct sigaction action = {};
    action.sa_handler = onTerminate;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &action, nullptr);
}

Application::~Application() = default;

void Application::setIcon(const std::string &resource)
{
    QApplication::setWindowIcon(QIcon(QString::fromStdString(resource)));
}

void Application::closeOnTerminate(Form &window) { mainWindow_ = &window; }

void Application::setName(const std::string &name, const std::string &desktopEntry)
{
    QGuiApplication::setApplicationDisplayName(QString::fromStdString(name));
    QGuiApplication::setDesktopFileName(QString::fromStdString(desktopEntry));
}

int Application::run() { return QApplication::exec(); }

} // namespace toolkit

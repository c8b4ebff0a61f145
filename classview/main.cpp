// The teacher's view of a class folder: it reads the pupils' files and never writes one.

#include "classwindow.h"
#include "settings/classfolder.h"
#include "version.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>

namespace {

struct Options
{
    QCommandLineParser parser;
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Affiche cette aide.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Affiche la version.")};
    QCommandLineOption folder{QStringLiteral("dossier"), QStringLiteral("Le dossier des fichiers des élèves."),
                              QStringLiteral("chemin")};

    Options()
    {
        parser.setApplicationDescription(QStringLiteral("Suivi des progrès d'une classe au jeu des fractions."));
        parser.addOption(help);
        parser.addOption(version);
        parser.addOption(folder);
    }
};

// Answers --help and --version before any display is opened; the exit code when answered.
std::optional<int> answerAlone(Options &options, int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Unknown options may be Qt's own (-platform): they are judged once the application runs.
    options.parser.parse(arguments);
    if (options.parser.isSet(options.help)) {
        QString text = options.parser.helpText();
        text.replace(QStringLiteral("<executable_name>"), QStringLiteral("fractions-classe"));
        std::fputs(qPrintable(text), stdout);
        return 0;
    }
    if (options.parser.isSet(options.version)) {
        std::puts("fractions-classe " FRACTIONS_VERSION);
        return 0;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char **argv)
{
    Options options;
    if (const auto answered = answerAlone(options, argc, argv))
        return *answered;
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("fractions-classe"));
    QApplication::setApplicationDisplayName(QStringLiteral("Fractions — suivi de la classe"));
    QApplication::setDesktopFileName(QStringLiteral("org.fractions.FractionsClasse"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/resources/icon.svg")));

    // Qt's own dialogs (file, print) in French, as the rest of the window.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);
    options.parser.process(application);

    // The command line first, then the folder the teacher chose here, then the game's own.
    const QString remembered = ClassWindow::rememberedFolder();
    const QString commandLine = options.parser.value(options.folder);
    ClassWindow window;
    window.openFolder(chooseClassFolder(commandLine.isEmpty() ? remembered : commandLine).path);
    window.show();
    return application.exec();
}

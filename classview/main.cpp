// The teacher's view of a class folder: it reads the pupils' files and never writes one.

#include "classwindow.h"
#include "settings/classfolder.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

int main(int argc, char **argv)
{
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

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Suivi des progrès d'une classe au jeu des fractions."));
    parser.addHelpOption();
    const QCommandLineOption folder(QStringLiteral("dossier"), QStringLiteral("Le dossier des fichiers des élèves."),
                                    QStringLiteral("chemin"));
    parser.addOption(folder);
    parser.process(application);

    ClassWindow window;
    window.openFolder(chooseClassFolder(parser.value(folder)).path);
    window.show();
    return application.exec();
}

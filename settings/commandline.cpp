/*
 * Declares the program's options, answers the ones that need no application object, then hands out
 * the values of the others. The calls go in order: answerAlone() on the raw arguments, process()
 * once the application exists, then the getters. Both parses fill the same parser_, so a getter
 * reports whichever ran last. Values come out as typed, except the seed, which is turned into a
 * number here.
 */
#include "commandline.h"

#include "version.h"

#include <QCoreApplication>

#include <cstdio>

CommandLine::CommandLine()
    : help_({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Affiche cette aide."))
    , version_({QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Affiche la version."))
    , folder_(QStringLiteral("dossier"),
              QStringLiteral("Dossier de la classe, où sont gardés les fichiers des élèves "
                             "(sinon le réglage « dossier » de fractions.conf, sinon Eleves/ORVEL/)."),
              QStringLiteral("chemin"))
    , time_(QStringLiteral("temps"),
            QStringLiteral("Temps d'une partie : normal, x2 ou x3 (horloge deux ou trois fois plus lente) "
                           "ou illimite (sans horloge, l'élève termine la partie) ; sinon le réglage "
                           "« temps » de fractions.conf, sinon normal."),
            QStringLiteral("temps"))
    , voice_(QStringLiteral("voix"),
             QStringLiteral("Lecture à voix haute : oui (consignes, jugements et aide lus dès qu'ils "
                            "paraissent) ou non (seulement sur « Écouter ») ; sinon le réglage « voix » de "
                            "fractions.conf, sinon non."),
             QStringLiteral("oui|non"))
    , seed_(QStringLiteral("graine"),
            QStringLiteral("Nombre de 0 à 4294967295 qui fixe la série d'exercices : la même graine tire les "
                           "mêmes exercices à chaque partie et sur chaque ordinateur."),
            QStringLiteral("N"))
{
    parser_.setApplicationDescription(QStringLiteral("Fractions : jeu sur les fractions pour l'école primaire."));
    // The parser recognises only the options added to it. The option members are kept because
    // isSet() and value() look the options up through them later.
    parser_.addOption(help_);
    parser_.addOption(version_);
    parser_.addOption(folder_);
    parser_.addOption(time_);
    parser_.addOption(voice_);
    parser_.addOption(seed_);
}

std::optional<int> CommandLine::answerAlone(int argc, char **argv)
{
    // QCoreApplication::arguments() needs an application object, which may not exist yet, so the
    // list is built by hand from argv, program name included, as parse() expects.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Unknown options may be Qt's own (-platform, -style): they are judged in process().
    parser_.parse(arguments);
    // Help is tested first, then the version, then the seed: "--help --graine=abc" prints the help
    // and returns 0 without judging the seed.
    if (parser_.isSet(help_)) {
        // Without an application object, Qt does not know the program's name.
        QString text = parser_.helpText();
        text.replace(QStringLiteral("<executable_name>"), QStringLiteral("fractions"));
        std::fputs(qPrintable(text), stdout);
        return 0;
    }
    if (parser_.isSet(version_)) {
        // The two literals are joined at compile time, so FRACTIONS_VERSION must be a string
        // literal.
        std::puts("fractions " FRACTIONS_VERSION);
        return 0;
    }
    // seed() is empty both when the option is absent and when its value is no number; isSet()
    // tells the two apart, so only a value actually given is refused.
    if (parser_.isSet(seed_) && !seed()) {
        std::fputs(qPrintable(QStringLiteral("fractions : l'option --graine vaut « %1 », qui n'est pas un nombre "
                                             "entier de 0 à 4294967295.\n")
                                  .arg(parser_.value(seed_))),
                   stderr);
        return 1;
    }
    // No exit code means that nothing was answered and the program goes on starting.
    return std::nullopt;
}

// Parses again, from the application's own list, and replaces what answerAlone() had parsed. An
// application object must exist by now.
void CommandLine::process() { parser_.process(QCoreApplication::arguments()); }

QString CommandLine::classFolder() const { return parser_.value(folder_); }

QString CommandLine::timeAllowance() const { return parser_.value(time_); }

QString CommandLine::voice() const { return parser_.value(voice_); }

std::optional<unsigned> CommandLine::seed() const
{
    if (!parser_.isSet(seed_))
        return std::nullopt;
    bool number = false;
    // The flag carries the failure because 0 is itself a valid seed. " 42 " gives 42, while "12a"
    // and 4294967296, one past the largest 32-bit value, leave the flag false and give no seed.
    const unsigned seed = parser_.value(seed_).trimmed().toUInt(&number);
    return number ? std::optional<unsigned>(seed) : std::nullopt;
}

#pragma once

#include <QCommandLineParser>

#include <optional>

// The program's options: --help, --version, --dossier, --temps, --voix and --graine.
class CommandLine
{
public:
    CommandLine();

    // Answers --help and --version on standard output, and refuses a seed that is no number
    // on standard error, before any window or display is needed; returns the exit code when
    // answered.
    std::optional<int> answerAlone(int argc, char **argv);
    // Once the application has taken Qt's own options out: an unknown option or a missing
    // value ends the program with a message.
    void process();
    // The value of --dossier, empty when not given.
    QString classFolder() const;
    // The value of --temps, empty when not given.
    QString timeAllowance() const;
    // The value of --voix, empty when not given.
    QString voice() const;
    // The value of --graine, when given: the same number draws the same exercises.
    std::optional<unsigned> seed() const;

private:
    QCommandLineParser parser_;
    QCommandLineOption help_;
    QCommandLineOption version_;
    QCommandLineOption folder_;
    QCommandLineOption time_;
    QCommandLineOption voice_;
    QCommandLineOption seed_;
};

#pragma once

// Where the pupils' files of a class live. A school sets one folder for every machine in the
// system-wide settings (/etc/xdg/fractions/fractions.conf, key "dossier"); a user's own
// settings (~/.config/fractions/fractions.conf) override it, and --dossier overrides both.
// With nothing set, the folder is Eleves/ORVEL/ under the working directory.

#include <QString>

struct ClassFolder
{
    enum class Source { Default, Settings, CommandLine };
    QString path; // ends with '/'
    Source source = Source::Default;
};

// The folder chosen; commandLine is the value of --dossier, empty when not given.
ClassFolder chooseClassFolder(const QString &commandLine);

// Creates the folder if it is missing and checks that a file can be written in it. Returns
// what the teacher must be told, in French, naming the folder and the cause; empty when the
// folder is ready.
QString classFolderProblem(const QString &path);

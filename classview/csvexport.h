#pragma once

// The class table as CSV for a spreadsheet: UTF-8 with a byte-order mark (without it the
// spreadsheet most schools use reads the accents wrong), CR LF line ends, dates in ISO form.

#include <QByteArray>
#include <QChar>
#include <QLocale>

class ClassModel;

// The separator a spreadsheet of that locale expects: ";" where the decimal separator is a
// comma (French), "," elsewhere. Qt offers no list separator of its own.
QChar csvSeparator(const QLocale &locale);

// Every row of the table, with a header row and a last column "Besoin d'aide" ("oui" or
// empty). A cell holding the separator, a quote or a line end is quoted; a name that a
// spreadsheet would take for a formula (starting with =, +, -, @) gets a leading apostrophe.
QByteArray classCsv(const ClassModel &model, QChar separator);

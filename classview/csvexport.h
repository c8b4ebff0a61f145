#pragma once

// The class table as CSV for a spreadsheet: UTF-8 with a byte-order mark (without it the
// spreadsheet most schools use reads the accents wrong), CR LF line ends, dates in ISO form.

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QLocale>

class ClassModel;

// The separator a spreadsheet of that locale expects: ";" where the decimal separator is a
// comma (French), "," elsewhere. Qt offers no list separator of its own.
QChar csvSeparator(const QLocale &locale);

// The rows given, in that order, under a header row, with a last column giving the reason of
// each pupil's status. When a filter applies, a first line says it ("Filtre : …"). A cell
// holding the separator, a quote or a line end is quoted; a name that a spreadsheet would take
// for a formula (starting with =, +, -, @) gets a leading apostrophe.
QByteArray classCsv(const ClassModel &model, const QList<int> &rows, QChar separator, const QString &filter = {});

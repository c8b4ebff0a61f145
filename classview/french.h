#pragma once

// French as the view writes it, whatever the system's language: dates and numbers of the
// French locale, non-breaking spaces where French typography puts them, plurals, and the
// form of a text that search compares.

#include <QLocale>
#include <QString>

// France's French: every date and number the view shows or prints is written with it.
QLocale frenchLocale();

// The text with a narrow non-breaking space before ";", "!" and "?", a non-breaking space
// before ":" and inside « », in place of an ordinary space or of none.
QString typeset(const QString &text);

// "1 élève", "0 élève", "3 élèves": the number in French, then the word that agrees with it
// (French puts 0 and 1 in the singular).
QString counted(qsizetype count, const QString &singular, const QString &plural);

// The text without accents nor case, for a search that ignores both ("Éloïse" → "eloise"),
// in one Unicode form so that two spellings of the same letters compare equal.
QString searchForm(const QString &text);

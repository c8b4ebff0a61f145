/*
 * Gives the view's texts their French spacing, plurals and number format, and reduces a text to
 * the form that searches compare.
 */
#include "french.h"

#include <QRegularExpression>

QLocale frenchLocale() { return QLocale(QLocale::French, QLocale::France); }

QString typeset(const QString &text)
{
    // The lookahead leaves the colon of 12:30 alone. The optional space also matches a
    // non-breaking one, so a text typeset twice gains no second space.
    static const QRegularExpression beforeColon(QStringLiteral("[ \\x{00A0}\\x{202F}]?:(?=\\s|$)"));
    static const QRegularExpression beforeOthers(QStringLiteral("[ \\x{00A0}\\x{202F}]?([;!?])(?=\\s|$|»)"));
    static const QRegularExpression afterOpening(QStringLiteral("«[ \\x{00A0}\\x{202F}]?"));
    static const QRegularExpression beforeClosing(QStringLiteral("[ \\x{00A0}\\x{202F}]?»"));
    QString result = text;
    result.replace(beforeColon, QStringLiteral("\u00A0:"));
    result.replace(beforeOthers, QStringLiteral("\u202F\\1"));
    result.replace(afterOpening, QStringLiteral("«\u00A0"));
    result.replace(beforeClosing, QStringLiteral("\u00A0»"));
    return result;
}

QString counted(qsizetype count, const QString &singular, const QString &plural)
{
    return frenchLocale().toString(count) + QLatin1Char(' ') + (count <= 1 ? singular : plural);
}

QString searchForm(const QString &text)
{
    // KD splits é into e and a combining accent, which the loop drops as a non-spacing mark; œ has
    // no decomposition and stays one letter.
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            folded += c;
    }
    return folded.toCaseFolded();
}

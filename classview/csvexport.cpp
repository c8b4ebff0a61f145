/*
 * Turns chosen rows of the class model into the bytes of one CSV file. classCsv asks the model for
 * each cell's text, guards the pupils' names, passes cells through csvCell for quoting and encodes
 * the whole once at the end. The separator it is given must be the one the spreadsheet splits on,
 * which csvSeparator picks from a locale.
 */
#include "csvexport.h"

#include "classmodel.h"
#include "french.h"
#include "statuswords.h"

namespace {

// A name that a spreadsheet would run as a formula is kept as text.
QString withoutFormula(QString name)
{
    if (!name.isEmpty() && QStringLiteral("=+-@").contains(name.front()))
        name.prepend(QLatin1Char('\''));
    return name;
}

QString csvCell(QString text, QChar separator)
{
    // Quotes inside are doubled before the outer pair is added: with ";" as separator, a;"b"
    // becomes "a;""b""".
    if (text.contains(separator) || text.contains(QLatin1Char('"')) || text.contains(QLatin1Char('\n'))
        || text.contains(QLatin1Char('\r')))
        text = QLatin1Char('"') + text.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    return text;
}

} // namespace

QChar csvSeparator(const QLocale &locale)
{
    return locale.decimalPoint() == QStringLiteral(",") ? QLatin1Char(';') : QLatin1Char(',');
}

QByteArray classCsv(const ClassModel &model, const QList<int> &rows, QChar separator, const QString &filter)
{
    QString csv;
    const auto addRow = [&](const QStringList &cells) {
        QStringList quoted;
        for (const QString &cell : cells)
            quoted << csvCell(cell, separator);
        csv += quoted.join(separator) + QStringLiteral("\r\n");
    };
    if (!filter.isEmpty())
        addRow({typeset(QStringLiteral("Filtre : %1").arg(filter))});
    QStringList header;
    for (int column = 0; column < ClassModel::ColumnCount; ++column)
        header << model.headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString();
    header << QStringLiteral("Raison");
    addRow(header);
    for (int row : rows) {
        QStringList cells;
        for (int column = 0; column < ClassModel::ColumnCount; ++column) {
            const QString text = model.exportText(row, column);
            // The apostrophe goes in before addRow quotes the cell, so =A;B ends as "'=A;B"; the
            // other columns keep the model's text.
            cells << (column == ClassModel::Name ? withoutFormula(text) : text);
        }
        cells << statusReason(model.status(row), model.week(row));
        addRow(cells);
    }
    return "\xEF\xBB\xBF" + csv.toUtf8();
}

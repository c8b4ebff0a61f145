#include "csvexport.h"

#include "classmodel.h"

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

QByteArray classCsv(const ClassModel &model, QChar separator)
{
    QString csv;
    const auto addRow = [&](const QStringList &cells) {
        QStringList quoted;
        for (const QString &cell : cells)
            quoted << csvCell(cell, separator);
        csv += quoted.join(separator) + QStringLiteral("\r\n");
    };
    QStringList header;
    for (int column = 0; column < ClassModel::ColumnCount; ++column)
        header << model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    header << QStringLiteral("Besoin d'aide");
    addRow(header);
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < ClassModel::ColumnCount; ++column) {
            const QString text = model.exportText(row, column);
            cells << (column == ClassModel::Name ? withoutFormula(text) : text);
        }
        cells << (model.summary(row).mayNeedHelp ? QStringLiteral("oui") : QString());
        addRow(cells);
    }
    return "\xEF\xBB\xBF" + csv.toUtf8();
}

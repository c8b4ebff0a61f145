/*
 * Fills a read-only table with a chart's figures, replacing the former content at each call and
 * using the caption as both accessible name and tool tip.
 */
#include "figurestable.h"

#include <QHeaderView>

FiguresTable::FiguresTable(QWidget *parent)
    : QTableWidget(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    // Tab moves on to the next widget instead of stepping through the cells.
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setWordWrap(false);
}

void FiguresTable::show(const ChartTable &table)
{
    // clear() drops items and labels but keeps the old size, so both counts are set anew: columns
    // before their labels, rows before setItem.
    clear();
    setAccessibleName(table.caption);
    setToolTip(table.caption);
    setColumnCount(int(table.header.size()));
    setHorizontalHeaderLabels(table.header);
    setRowCount(int(table.rows.size()));
    for (int row = 0; row < table.rows.size(); ++row) {
        for (int column = 0; column < table.rows[row].size(); ++column) {
            auto *item = new QTableWidgetItem(table.rows[row][column]);
            item->setTextAlignment(column == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            setItem(row, column, item);
        }
    }
}

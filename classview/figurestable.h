#pragma once

// The figures of a chart as a table beside it: what a screen reader reads of the chart, and
// where a teacher copies a figure from.

#include "charts.h"

#include <QTableWidget>

class FiguresTable : public QTableWidget
{
    Q_OBJECT

public:
    explicit FiguresTable(QWidget *parent = nullptr);
    void show(const ChartTable &table);
};

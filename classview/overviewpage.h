#pragma once

// The class overview: pupils at each level and games of each of the last weeks.

#include "classreading.h"

#include <QDate>
#include <QWidget>

class QChartView;

class OverviewPage : public QWidget
{
    Q_OBJECT

public:
    static constexpr int weeksShown = 10;

    explicit OverviewPage(QWidget *parent = nullptr);
    void showFrom(const ClassReading &reading, QDate today);

private:
    QChartView *levels_;
    QChartView *weeks_;
};

#pragma once

// The class overview: the class's week at a glance, pupils at each level of each activity
// (those who finished apart) and games of each activity in each of the last weeks, each chart
// with the table of its figures beside it.

#include <QDate>
#include <QWidget>

class ClassModel;
class FiguresTable;
class QChartView;
class QLabel;

class OverviewPage : public QWidget
{
    Q_OBJECT

public:
    static constexpr int weeksShown = 10;

    explicit OverviewPage(QWidget *parent = nullptr);
    void showFrom(const ClassModel &model, QDate today);

    // "Cette semaine : 12 parties (Bandes 8, Droite 4), 3 niveaux gagnés. La semaine dernière : …"
    QString weekText() const;

private:
    QLabel *week_;
    QChartView *levels_;
    QChartView *weeks_;
    FiguresTable *levelsFigures_;
    FiguresTable *weeksFigures_;
};

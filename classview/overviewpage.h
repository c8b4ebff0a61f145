#pragma once

// The class overview: the class's week at a glance, pupils at each level (those who finished
// apart) and games of each of the last weeks.

#include <QDate>
#include <QWidget>

class ClassModel;
class QChartView;
class QLabel;

class OverviewPage : public QWidget
{
    Q_OBJECT

public:
    static constexpr int weeksShown = 10;

    explicit OverviewPage(QWidget *parent = nullptr);
    void showFrom(const ClassModel &model, QDate today);

    // "Cette semaine : 12 parties, 3 niveaux gagnés. La semaine dernière : …"
    QString weekText() const;

private:
    QLabel *week_;
    QChartView *levels_;
    QChartView *weeks_;
};

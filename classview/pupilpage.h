#pragma once

// A pupil's page: the figures and the status in words, the pupil in each activity, whether a
// journal of the games is kept; the charts of the points and levels of every activity with
// their figures as a table; the games one by one (date and time, activity, level, points,
// duration, left early) and the file's lines as written, the lines that are no result line marked.

#include <QWidget>

class ClassModel;
class FiguresTable;
class GamesModel;
class LinesListModel;
class QChartView;
class QLabel;
class QListView;
class QPushButton;
class QTableView;

class PupilPage : public QWidget
{
    Q_OBJECT

public:
    PupilPage(const QString &name, QWidget *parent = nullptr);

    QString name() const;
    // Shows the pupil's row of the model, or says the file is gone when it is no longer there.
    void showFrom(const ClassModel &model);

signals:
    // The one-page sheet of this pupil is asked for.
    void sheetRequested(const QString &name);
    // The teacher asks to set one of the pupil's levels.
    void levelChangeRequested(const QString &name);

private:
    QString name_;
    QLabel *figures_;
    QPushButton *level_;
    QPushButton *sheet_;
    QChartView *pointsChart_;
    QChartView *levelChart_;
    FiguresTable *chartFigures_;
    GamesModel *gamesModel_;
    QTableView *games_;
    LinesListModel *linesModel_;
    QListView *lines_;
};

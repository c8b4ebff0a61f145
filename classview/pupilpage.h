#pragma once

// A pupil's page: the figures and the status in words, the pupil in each of the activities with
// levels of their own, whether a journal of the games is kept, the charts of the strips' points
// and level, and the file's lines as written, the lines that are no result line marked.

#include <QWidget>

class ClassModel;
class QChartView;
class QLabel;
class QListWidget;
class QPushButton;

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

private:
    QString name_;
    QLabel *figures_;
    QPushButton *sheet_;
    QChartView *points_;
    QChartView *level_;
    QListWidget *lines_;
};

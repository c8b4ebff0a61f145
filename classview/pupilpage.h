#pragma once

// A pupil's page: the figures, the chart of the games and the file's lines as written, the
// lines that are no result line marked.

#include <QWidget>

class ClassModel;
class QChartView;
class QLabel;
class QListWidget;

class PupilPage : public QWidget
{
    Q_OBJECT

public:
    PupilPage(const QString &name, QWidget *parent = nullptr);

    QString name() const;
    // Shows the pupil's row of the model, or says the file is gone when it is no longer there.
    void showFrom(const ClassModel &model);

private:
    QString name_;
    QLabel *figures_;
    QChartView *chart_;
    QListWidget *lines_;
};

#pragma once

// The class's activities, each with a box: ticked, the pupils may play it; unticked, the game
// shows it greyed, closed by the teacher.

#include "pupils/classactivities.h"

#include <QDialog>

#include <vector>

class QCheckBox;

class ActivitiesDialog : public QDialog
{
    Q_OBJECT

public:
    ActivitiesDialog(const pupils::ClassActivities &activities, QWidget *parent = nullptr);
    pupils::ClassActivities activities() const;

private:
    std::vector<QCheckBox *> boxes_; // by row of core::activities
};

#pragma once

// "Changer le niveau…": the activity of core::activities and the level a teacher sets for a
// pupil, the pupil's present level in each shown beside it.

#include <QDialog>

#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QSpinBox;

class LevelDialog : public QDialog
{
    Q_OBJECT

public:
    // `levels[a]`: the pupil's level in row a of core::activities, nothing when never played.
    LevelDialog(const QString &pupil, const std::vector<std::optional<int>> &levels, QWidget *parent = nullptr);

    std::size_t activity() const; // its row in core::activities
    int level() const;

private:
    void showActivity(int index);

    std::vector<std::optional<int>> levels_;
    QComboBox *activity_;
    QSpinBox *level_;
    QLabel *now_;
};

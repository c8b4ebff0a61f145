/*
 * Shows one tick box per activity and turns the boxes back into the set of open activities. Boxes
 * are stored in the order of core::activities, so a single row index serves the table, the boxes
 * and the ClassActivities going in and out. The set passed in is only read; the new choice is
 * obtained from activities().
 */
#include "activitiesdialog.h"

#include "classmodel.h"
#include "french.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

ActivitiesDialog::ActivitiesDialog(const pupils::ClassActivities &activities, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Activités de la classe"));
    auto *layout = new QVBoxLayout(this);
    auto *explanation = new QLabel(typeset(tr("Les activités cochées sont ouvertes aux élèves de la classe. Une "
                                              "activité fermée reste visible dans le jeu, grisée. Une partie en "
                                              "cours n'est pas interrompue.")),
                                   this);
    explanation->setWordWrap(true);
    layout->addWidget(explanation);
    for (std::size_t a = 0; a < core::activities.size(); ++a) {
        auto *box = new QCheckBox(activityTitle(a), this);
        // The key is passed with its length, so it need not end in a null character.
        box->setObjectName(QStringLiteral("activity_%1").arg(QString::fromUtf8(core::activities[a].key.data(),
                                                                              qsizetype(core::activities[a].key.size()))));
        box->setChecked(activities.isOpen(a));
        boxes_.push_back(box);
        layout->addWidget(box);
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

pupils::ClassActivities ActivitiesDialog::activities() const
{
    // Reads the boxes as they stand at the call, whichever button closed the dialog.
    pupils::ClassActivities activities;
    for (std::size_t a = 0; a < boxes_.size(); ++a)
        activities.open[a] = boxes_[a]->isChecked();
    return activities;
}

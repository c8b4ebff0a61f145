/*
 * Lets a teacher pick an activity and a new level for it. Choosing an activity runs showActivity,
 * which sets the range and value of the level and the label telling the present one. The dialog
 * writes nothing itself: OK and Cancel only close it, and activity() and level() give the caller
 * the choice.
 */
#include "leveldialog.h"

#include "classmodel.h"
#include "french.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

LevelDialog::LevelDialog(const QString &pupil, const std::vector<std::optional<int>> &levels, QWidget *parent)
    : QDialog(parent)
    , levels_(levels)
    , activity_(new QComboBox(this))
    , level_(new QSpinBox(this))
    , now_(new QLabel(this))
{
    setWindowTitle(typeset(tr("Changer le niveau de « %1 »").arg(pupil)));
    activity_->setObjectName(QStringLiteral("levelActivity"));
    level_->setObjectName(QStringLiteral("levelValue"));
    // Items are added in table order, so the combo box index is the row of core::activities that
    // showActivity and activity() use.
    for (std::size_t a = 0; a < core::activities.size(); ++a)
        activity_->addItem(activityTitle(a));
    auto *explanation = new QLabel(
        typeset(tr("Le niveau est écrit dans le fichier de l'élève, avec votre nom et la date. La prochaine partie "
                   "de cette activité commence à ce niveau ; les résultats déjà notés restent.")),
        this);
    explanation->setWordWrap(true);
    auto *form = new QFormLayout;
    form->addRow(tr("&Activité :"), activity_);
    form->addRow(tr("&Nouveau niveau :"), level_);
    form->addRow(QString(), now_);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // Connected once the items are in, since adding the first one already changes the current
    // index; the direct call then fills the fields for row 0.
    connect(activity_, &QComboBox::currentIndexChanged, this, &LevelDialog::showActivity);
    showActivity(0);
}

void LevelDialog::showActivity(int index)
{
    const std::size_t activity = std::size_t(index);
    const int last = core::activities[activity].lastLevel;
    // A row beyond the end of levels_ counts as never played.
    const std::optional<int> now = activity < levels_.size() ? levels_[activity] : std::nullopt;
    // The range comes first because a spin box cuts setValue to its present range: going from 5
    // levels to 12, level 9 would end as 5. A stored level of 15 out of 12 is proposed as 12,
    // while the label is still given 15.
    level_->setRange(1, last);
    level_->setValue(std::clamp(now.value_or(1), 1, last));
    now_->setText(typeset(now ? tr("Niveau actuel : %1 (sur %2).").arg(activityLevelText(activity, now)).arg(last)
                              : tr("Pas encore jouée (%1 niveaux).").arg(last)));
}

std::size_t LevelDialog::activity() const { return std::size_t(activity_->currentIndex()); }

int LevelDialog::level() const { return level_->value(); }

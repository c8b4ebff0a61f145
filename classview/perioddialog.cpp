/*
 * Lays out two date fields whose current values from() and to() read back, with OK and Cancel tied
 * to the dialog's own accept and reject.
 */
#include "perioddialog.h"

#include "french.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>

PeriodDialog::PeriodDialog(QDate today, QWidget *parent)
    : QDialog(parent)
    , from_(new QDateEdit(schoolYearStart(today), this))
    , to_(new QDateEdit(today, this))
{
    setWindowTitle(tr("Période du rapport"));
    for (QDateEdit *edit : {from_, to_}) {
        edit->setLocale(frenchLocale());
        edit->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        edit->setCalendarPopup(true);
    }
    // The end never before the start.
    connect(from_, &QDateEdit::dateChanged, to_, &QDateEdit::setMinimumDate);
    // The signal fires only on a later change, so the first bound is set by hand.
    to_->setMinimumDate(from_->date());
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QFormLayout(this);
    layout->addRow(typeset(tr("Du :")), from_);
    layout->addRow(typeset(tr("Au :")), to_);
    layout->addRow(buttons);
}

QDate PeriodDialog::from() const { return from_->date(); }

QDate PeriodDialog::to() const { return to_->date(); }

// 15 March 2024 gives 1 September 2023, since month 3 comes before 9; 1 September 2024 gives
// itself.
QDate PeriodDialog::schoolYearStart(QDate day) { return QDate(day.month() >= 9 ? day.year() : day.year() - 1, 9, 1); }

#pragma once

// Asks the period a report covers: two dates, from the start of the school year to today at
// first.

#include <QDate>
#include <QDialog>

class QDateEdit;

class PeriodDialog : public QDialog
{
    Q_OBJECT

public:
    PeriodDialog(QDate today, QWidget *parent = nullptr);

    QDate from() const;
    QDate to() const;

    // The 1st of September that starts the school year holding the day.
    static QDate schoolYearStart(QDate day);

private:
    QDateEdit *from_;
    QDateEdit *to_;
};

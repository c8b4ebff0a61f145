#pragma once

// The printed report: the class summary first (on as many pages as its rows need), then one
// page per pupil with the charts of the games and the table of the last ones; and the sheet of
// one pupil, on one page, to hand to a parent. Every page is numbered "page N sur M".

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class ClassModel;
class QPagedPaintDevice;

struct ReportOptions
{
    QString school; // the school's name, from the settings; empty when none is set
    QString className;
    QDate from; // the period: the pupils' pages show the games played from `from` to `to`
    QDate to;
    QString filter; // the table's filter in words, said on the report; empty when none applies
};

// Paints the report of the rows of the model, in that order, on a PDF writer or a printer.
// Returns the texts written on each page, in order (for checks and for the tests).
QList<QStringList> paintReport(QPagedPaintDevice &device, const ClassModel &model, const QList<int> &rows,
                               const ReportOptions &options);
// The sheet of the pupil of that row, on one page.
QList<QStringList> paintPupilSheet(QPagedPaintDevice &device, const ClassModel &model, int row,
                                   const ReportOptions &options);

// The report, or the sheet of one pupil, as a PDF file, A4. Returns the reason when it could
// not be written.
std::optional<QString> writeReportPdf(const QString &path, const ClassModel &model, const QList<int> &rows,
                                      const ReportOptions &options);
std::optional<QString> writePupilSheetPdf(const QString &path, const ClassModel &model, int row,
                                          const ReportOptions &options);

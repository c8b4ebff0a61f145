#pragma once

// The printed report: the class summary first (on as many pages as its rows need), then one
// page per pupil with the chart of the games and the table of the last ones.

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class ClassModel;
class QPagedPaintDevice;

// Paints the report of the rows of the model, in that order, on a PDF writer or a printer.
void paintReport(QPagedPaintDevice &device, const ClassModel &model, const QList<int> &rows, const QString &className,
                 QDate today);

// The report as a PDF file, A4. Returns the reason when it could not be written.
std::optional<QString> writeReportPdf(const QString &path, const ClassModel &model, const QList<int> &rows,
                                      const QString &className, QDate today);

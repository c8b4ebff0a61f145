/*
 * Reads the user's locale and clock through Qt.
 */
#include "locale.h"

#include "qtsupport.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

namespace toolkit {

std::string decimalSeparator() { return fromQString(QLocale().decimalPoint()); }

long long localSecondsNow()
{
    // One reading serves both terms, so the offset fits the instant: at UTC+1, epoch second 0
    // gives 3600.
    const QDateTime now = QDateTime::currentDateTime();
    return now.toSecsSinceEpoch() + now.offsetFromUtc();
}

std::string currentShortDate() { return fromQString(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat)); }

} // namespace toolkit

#include "locale.h"

#include "qtsupport.h"

#include <QDate>
#include <QLocale>

namespace toolkit {

std::string decimalSeparator() { return fromQString(QLocale().decimalPoint()); }

std::string currentShortDate() { return fromQString(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat)); }

} // namespace toolkit

#pragma once

// The date texts that name a report's period in sheet and file names: the year, the month and
// the day of a date, in the order the pages' date-format lists offer them.

#include <QDate>
#include <QStringList>

namespace qm::reports {

// 2008年, 2008年2月, 2008年2月3日 for 3 February 2008.
QStringList periodTexts(const QDate& date);

} // namespace qm::reports

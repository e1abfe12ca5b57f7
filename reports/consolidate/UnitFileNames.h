#pragma once

// The names of unit report files and of their sheets in a consolidation. A reporting unit names
// its report book by its report prefix and the date text ("BJ2008年2月.xls"); the sheets taken
// from several units' books of one date, or one unit's books of several dates, are named by what
// tells them apart.

#include <QString>
#include <QStringList>

namespace qm::reports {

// The part of a file name before the first occurrence of the date text (letter case counts); the
// whole name, ending included, when the text is missing or begins the name.
QString PrefixBeforeDateText(const QString& fileName, const QString& dateText);

// The unit sheets' names without the part they all share: the units' prefixes when the names
// share the date, the dates when they share the prefix. Names stay as they are when nothing is
// shared more often than the other part, or when a shortened name would be empty or repeated.
QStringList TrimUnitSheetNames(const QStringList& names);

} // namespace qm::reports

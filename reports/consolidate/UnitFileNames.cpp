/*
 * Cuts the names of unit files and sheets down to the part that tells them apart, working on the
 * text alone and giving the input back when there is nothing to cut.
 */
#include "reports/consolidate/UnitFileNames.h"

#include <QSet>

#include <algorithm>

namespace qm::reports {

QString PrefixBeforeDateText(const QString& fileName, const QString& dateText)
{
    const qsizetype at = dateText.isEmpty() ? -1 : fileName.indexOf(dateText);
    return at > 0 ? fileName.left(at) : fileName;
}

QStringList TrimUnitSheetNames(const QStringList& names)
{
    if (names.isEmpty())
        return names;
    // The year of the first name: up to four digits before its first 年.
    const QString& first = names.constFirst();
    const qsizetype year = first.indexOf(u'年');
    if (year < 2)
        return names;
    qsizetype start = year;
    for (qsizetype i = year - 1; i >= std::max<qsizetype>(0, year - 4) && first.at(i).isDigit(); --i)
        start = i;
    const QString prefix = first.left(start);
    const QString datePart = first.mid(start);
    // For "BJ2008年2月" and "SH2008年2月" the prefix "BJ" is in one name and the date part "2008年2月"
    // in two, so the date is cut and "BJ" and "SH" remain.
    const auto holding = [&](const QString& part) {
        return std::count_if(names.begin(), names.end(), [&](const QString& n) { return n.contains(part); });
    };
    const qsizetype withPrefix = holding(prefix);
    const qsizetype withDate = holding(datePart);
    QString shared;
    if (withPrefix > 1 && withPrefix > withDate)
        shared = prefix;
    else if (withDate > 1 && withDate > withPrefix)
        shared = datePart;
    // Names that begin with the year have an empty prefix, which every name contains, so it can
    // win the count; nothing is cut then.
    if (shared.isEmpty())
        return names;
    QStringList trimmed;
    QSet<QString> seen;
    for (QString name : names) {
        name.remove(shared);
        // One unusable name gives up the whole shortening, so the result never mixes short and
        // full names.
        if (name.isEmpty() || seen.contains(name))
            return names;
        seen.insert(name);
        trimmed << name;
    }
    return trimmed;
}

} // namespace qm::reports

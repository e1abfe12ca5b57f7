/*
 * Turns a report's unit column into unit keys, finds the code of each key's reporting unit, and
 * sorts keys and codes together. fromUnitColumn builds the keys, and assignCodes then asks codeOf
 * for each of them. The two lists are parallel, so whatever moves an entry of one must move the
 * same entry of the other.
 */
#include "reports/common/UnitList.h"

#include <utility>

namespace qm::reports {

UnitList UnitList::fromUnitColumn(const QStringList& unitColumn)
{
    UnitList list;
    QString last;
    for (const QString& key : unitColumn)
        if (key != last) {
            list.keys << key;
            last = key;
        }
    return list;
}

QString UnitList::codeOf(const QString& key, const QVector<UnitCodeRow>& units)
{
    qsizetype best = 0;
    QString code;
    auto consider = [&](const std::optional<QString>& text, const QString& unitCode) {
        if (!text)
            return;
        const QString t = text->trimmed().toUpper();
        // The texts are upper-cased here but the key is not, so it must come upper-cased. For the
        // key "BJN2008", "BJN" beats "BJ" whichever row comes first; a blank text has size 0 and
        // never exceeds best.
        if (t.size() > best && key.startsWith(t)) {
            best = t.size();
            code = unitCode;
        }
    };
    for (const UnitCodeRow& unit : units) {
        consider(unit.name, unit.code);
        consider(unit.prefix, unit.code);
    }
    return code;
}

void UnitList::assignCodes(const QVector<UnitCodeRow>& units)
{
    if (units.isEmpty())
        return;
    codes.clear();
    for (const QString& key : keys)
        codes << codeOf(key, units);
    // A selection sort: the first of equal smallest codes moves up, as the units were always ordered.
    for (qsizetype i = 0; i < keys.size(); ++i) {
        qsizetype smallest = i;
        for (qsizetype j = i + 1; j < keys.size(); ++j)
            if (QString::compare(codes[j], codes[smallest], Qt::CaseSensitive) < 0)
                smallest = j;
        if (smallest != i) {
            // The swap can reorder equal codes: from B, B, A the first B ends up behind the
            // second.
            keys.swapItemsAt(i, smallest);
            codes.swapItemsAt(i, smallest);
        }
    }
}

} // namespace qm::reports

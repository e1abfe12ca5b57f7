#pragma once

#include <QString>
#include <QVariant>

namespace qm::accounts {

// The two SQL functions that pick one dimension's item out of a dimension combination
// (fzType "XMHS_ID,BMHS_ID" with IDNumber "3,12"). PostgreSQL has them from the schema; SQLite
// connections get these.
class DimensionFunctions {
public:
    // GetFZIndex: the 1-based position of `field` among the comma-separated fields of `fzType`,
    // whole fields only, letter case and blanks ignored; 0 when it is not there.
    static int fzIndex(const QString& field, const QString& fzType);
    // GetIndexValue: the item ID at 1-based `position` of `idNumber`; Null when there is none.
    static QVariant indexValue(const QString& idNumber, const QVariant& position);

    // The SQL condition that an fzType column lists a dimension field, bound as the one
    // parameter: whole fields only, so "BM" is not found in "BMHS_ID". `column` is written by the
    // caller's code, never taken from outside text.
    static QString hasFieldCondition(const QString& column);

    // Registers both with the database layer for SQLite connections opened afterwards; calling it
    // again changes nothing.
    static void registerAll();
};

} // namespace qm::accounts

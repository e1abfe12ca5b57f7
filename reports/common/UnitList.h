#pragma once

// The units of a consolidation: the distinct unit keys of a report's parameter rows, each with
// the code of its reporting unit, ordered by code. The consolidation run reads them in this order.

#include "reports/common/ReportDefStore.h"

#include <QStringList>
#include <QVector>

namespace qm::reports {

struct UnitList {
    QStringList keys;  // unit keys: a unit file's name without ".XLS", upper-cased
    QStringList codes; // parallel to keys; empty where no unit matched, or no unit was read

    int count() const { return static_cast<int>(keys.size()); }
    // A consolidation needs at least two units.
    bool consolidates() const { return count() > 1; }

    // The keys of the parameter rows' unit column, in row order; only consecutive equal keys
    // merge, and a first empty key adds no unit.
    static UnitList fromUnitColumn(const QStringList& unitColumn);
    // The code of the reporting unit whose name or report prefix, upper-cased, is the longest
    // non-empty one that begins the key; the first row wins a tie.
    static QString codeOf(const QString& key, const QVector<UnitCodeRow>& units);
    // Gives each key its code and orders both by code, character by character, so that uncoded
    // units come first. Without any unit the keys keep their order and get no code.
    void assignCodes(const QVector<UnitCodeRow>& units);
};

} // namespace qm::reports

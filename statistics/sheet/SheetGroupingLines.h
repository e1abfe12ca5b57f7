#pragma once

// The groupings a sheet's header or one of its rows carries, as the lines of the grouping grids
// show them: the report category, the statistical flag, then the registered groupings in the
// registry's order. A line is known by its item table, never by its caption, which two groupings
// may share.

#include "statistics/sheet/SheetModel.h"

#include <QString>
#include <QVector>

namespace qm::statistics {

struct SheetGroupingLine {
    QString name;   // the caption of the line
    QString table;  // the item table the picker lists
    int itemId = 0; // 0: none chosen
    QString itemName;

    friend bool operator==(const SheetGroupingLine&, const SheetGroupingLine&) = default;
};

class SheetGroupingLines {
public:
    static const QString kFlagTable;     // "sldgZHiBiao"
    static const QString kCategoryTable; // "bblb_fz"

    // The lines in the grids' order.
    static QVector<SheetGroupingLine> of(const SheetModel& sheet);
    static QVector<SheetGroupingLine> of(const SheetRow& row);
    // The same lines in the order they are asked for: the flag before the category.
    static QVector<SheetGroupingLine> askingOrder(QVector<SheetGroupingLine> lines);
    // Takes the item chosen for the grouping of `table`; false when none has that table.
    static bool choose(SheetModel& sheet, const QString& table, int itemId, const QString& itemName);
    static bool choose(SheetRow& row, const QString& table, int itemId, const QString& itemName);
};

} // namespace qm::statistics

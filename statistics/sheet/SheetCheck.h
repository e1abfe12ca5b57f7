#pragma once

#include "statistics/sheet/SheetModel.h"

#include <QDate>
#include <QString>

#include <optional>

namespace qm::statistics {

// The first reason why a sheet may not be saved: its message and the title of its box (empty for
// the program's own).
struct SheetCheckFailure {
    QString text;
    QString title;
    // The row to make current, on a sheet that points at it; 0 for none.
    SheetPart::Kind part = SheetPart::Kind::Fixed;
    int row = 0;

    friend bool operator==(const SheetCheckFailure&, const SheetCheckFailure&) = default;
};

// Whether a sheet is complete enough to be saved: the header groupings, the fixed rows' flags,
// each free row with its groupings, name, values and flag, then the rows' presence and the date's
// month. It reads the sheet only, never a grid. A mixed sheet's free part of one blank row counts
// as empty, as the save stores no such row.
class SheetCheck {
public:
    static std::optional<SheetCheckFailure> run(const SheetModel& sheet, const QDate& date, const QDate& workDate);
    // Whether all four values of an indicator row are as good as nothing: quantities below 1e-8,
    // amounts below 1e-7.
    static bool valuesMissing(const SheetRow& row);
    // How a part's rows are named in the messages: 固定表, 自由表, or 明细表 on a sheet of free rows only.
    static QString partName(const SheetLayout& layout, SheetPart::Kind part);
};

} // namespace qm::statistics

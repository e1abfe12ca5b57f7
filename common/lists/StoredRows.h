#pragma once

// The rows of a record list a store hands over as a db::RowSet: each row its fields' values in
// the order the store reads them, so a RecordTable<StoredRow> describes the list's columns by
// field.

#include "core/GridCells.h"
#include "platform/db/RowSet.h"
#include "platform/ui/FlexGrid.h"

#include <QVariant>
#include <QVector>

#include <functional>

namespace qm::common {

using StoredRow = QVector<QVariant>;

inline QVector<StoredRow> storedRows(const db::RowSet& rs)
{
    QVector<StoredRow> rows;
    rows.reserve(rs.recordCount());
    for (int r = 0; r < rs.recordCount(); ++r)
        rows << rs.row(r);
    return rows;
}

// The cell showing a field's value as text (null as blank).
inline std::function<core::GridCell(const StoredRow&)> storedText(int field)
{
    return [field](const StoredRow& row) { return core::GridCell(db::RowSet::toText(row.value(field))); };
}

// An empty list still shows one blank row under its headings, where the pickers' current row
// stands.
inline void keepBlankRow(ui::FlexGrid& grid)
{
    if (grid.rows() < grid.fixedRows() + 1)
        grid.setRows(grid.fixedRows() + 1);
}

} // namespace qm::common

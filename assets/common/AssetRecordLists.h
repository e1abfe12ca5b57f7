#pragma once

// The record lists of the asset voucher windows as their grids show them: the records a store
// read (`AssetRecordStore`) under their kind's headings, amounts keeping their values beside
// their texts, and a totals row of exact sums ("合计") where the kind has one.

#include "assets/common/AssetRecordStore.h"
#include "common/lists/RecordTable.h"
#include "common/lists/StoreResult.h"

#include <QString>

class QProgressBar;

namespace qm::ui {
class FlexGrid;
} // namespace qm::ui

namespace qm::assets {

class AssetRecordLists {
public:
    static constexpr int kQuietLoad = 100; // above this many rows the progress bar shows

    // The kind's columns: each record's values as typed cells, the totals of 数量, 原值, 累计折旧,
    // 净值 and 净残值 (and 折旧额 for the depreciation rows).
    static const common::RecordTable<AssetRecord>& table(RecordKind kind);
    // The grid's heading format of the kind.
    static QString format(RecordKind kind);
    // Whether a record grid holds no record: only its heading row, or an empty first cell in its
    // last row.
    static bool isEmpty(const ui::FlexGrid& grid);
    // The refusal of a tree selection that is no leaf, shown without an icon; done for a leaf.
    static common::StoreResult selectionRefusal(const TreeChoice& choice);

    // Cuts the grid back to its heading row (setting the heading of the movement kinds) and lists
    // the records. The depreciation rows get a totals row only with `depreciationTotals` (while
    // "未做凭证" is chosen); the changes never. `progress` may be null.
    static void show(ui::FlexGrid& grid, RecordKind kind, const QVector<AssetRecord>& records, bool depreciationTotals = true,
                     QProgressBar* progress = nullptr);
};

} // namespace qm::assets

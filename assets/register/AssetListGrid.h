#pragma once

// The grid of the asset list: 27 columns from the four heading texts, one row per card and,
// for two cards or more, the totals row "合计" with the sums of 数量, 原值, 累计折旧, 净值 and
// 净残值 taken exactly. Amounts keep their values beside their texts for print and export.

#include "assets/register/AssetListStore.h"
#include "common/lists/RecordTable.h"

#include <functional>

namespace qm::ui {
class FlexGrid;
} // namespace qm::ui

namespace qm::assets {

class AssetListGrid {
public:
    enum Column {
        Number = 0,
        Category = 1,
        Name = 2,
        Quantity = 6,
        Purchased = 9,
        Registered = 13,
        Cost = 16,
        Accumulated = 17,
        Periods = 18,
        Net = 19,
        Residual = 20,
        StartedUse = 21,
        DepreciatedTo = 22,
        VoucherDate = 24,
        VoucherNumber = 26,
        ColumnCount = 27
    };
    static const QString kTotal; // "合计"

    // The list's columns: numbers, amounts and dates shown whole, the texts at their designed
    // widths.
    static const common::RecordTable<AssetListRow>& table();
    static QString format();
    // The grid cut back to its heading row.
    static void reset(ui::FlexGrid& grid);
    // Appends the rows and, for two or more, the totals; `progress` hears each row added.
    static void fill(ui::FlexGrid& grid, const QVector<AssetListRow>& rows, const std::function<void(int)>& progress = {});

    // A row below the heading whose 编号 is neither empty nor "合计".
    static bool isCardRow(const ui::FlexGrid& grid, int row);
    static bool hasVoucher(const ui::FlexGrid& grid, int row);
};

} // namespace qm::assets

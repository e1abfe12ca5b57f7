#pragma once

// The print of the asset list on the sheet 固定资产明细表 of the asset workbook: A2 the business
// date, A3 the company, then one lined row per grid row from row 5 with the name (A), the name
// again when the card was registered in the business month (B), the cost (C), the accumulated
// depreciation (D) and the periods done (E). It reads the grid as it stands, sorted or not.

#include "core/ListSheetPrinter.h"

#include <QDate>

class QWidget;

namespace qm::ui {
class FlexGrid;
} // namespace qm::ui

namespace qm::assets {

class AssetListPrint {
public:
    static const QString kSheet; // "固定资产明细表"
    static constexpr int kFirstRow = 5;

    static core::ListSheet listSheet(const ui::FlexGrid& grid, const QDate& workDate, const QString& company);
};

// "没有可打印的记录。" when the grid lists nothing; otherwise the preview. An office failure is shown.
void PrintAssetList(const ui::FlexGrid& grid, QWidget* parent = nullptr);

} // namespace qm::assets

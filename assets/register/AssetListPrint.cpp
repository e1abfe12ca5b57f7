/*
 * Turns the grid of the asset list into a five-column sheet and opens its preview. PrintAssetList
 * turns away an empty grid and supplies the business date and company; listSheet works only from
 * its arguments. The cells are copied into lines at once, so the sheet does not need the grid
 * afterwards.
 */
#include "assets/register/AssetListPrint.h"

#include "assets/common/PrintGdzcSheet.h"
#include "assets/register/AssetListGrid.h"
#include "core/DateText.h"
#include "core/GridCells.h"
#include "core/GridPrint.h"
#include "core/SignInContext.h"
#include "platform/office/Range.h"
#include "platform/office/Worksheet.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Messages.h"

namespace qm::assets {

const QString AssetListPrint::kSheet = QStringLiteral("固定资产明细表");

core::ListSheet AssetListPrint::listSheet(const ui::FlexGrid& grid, const QDate& workDate, const QString& company)
{
    core::ListSheet list;
    list.workbook = GdzcSheet::kWorkbook;
    list.sheetName = kSheet;
    list.firstRow = kFirstRow;
    list.columns = 5;
    // The sheet shows the amounts as the list does, "0.00", so they go over as that text.
    const auto amount = [&grid](int row, int col) -> QVariant {
        // A cell without a number goes over as an empty text, not as "0.00".
        const std::optional<core::Money> value = core::cellNumber<2>(grid.cellValue(row, col));
        return value ? value->fixedText() : QString();
    };
    const auto content = [&grid](int row, int col) { return core::printedContent(grid.cellContent(row, col)); };
    // The loop takes each row below the heading, so the totals row is printed like the cards.
    for (int r = 1; r < grid.rows(); ++r) {
        const QString name = grid.textMatrix(r, AssetListGrid::Name);
        const QDate registered = grid.cellValue(r, AssetListGrid::Registered).toDate();
        // Year and month must both match: with business date 2024-05-20, a card registered on
        // 2024-05-02 counts and one of 2023-05-02 does not.
        const bool thisMonth =
            registered.isValid() && registered.year() == workDate.year() && registered.month() == workDate.month();
        list.lines << core::ListLine{name, thisMonth ? name : QString(), amount(r, AssetListGrid::Cost),
                                     amount(r, AssetListGrid::Accumulated), content(r, AssetListGrid::Periods)};
    }
    const int count = static_cast<int>(list.lines.size());
    // One page takes the whole list, however long; the lower bound keeps the page size from being
    // 0.
    list.rowsPerPage = std::max(count, 1);
    // The function leaves with the returned sheet and runs after this method has ended, so it
    // holds copies and not references.
    list.writeOnce = [workDate, company, count](office::Worksheet& sheet) {
        sheet.range(QStringLiteral("A2")).setValue(core::dateText(workDate));
        sheet.range(QStringLiteral("A3")).setValue(QStringLiteral("编制单位:") + company);
        // Three lines give rows 5 to 7, as 5 + 3 - 1 = 7.
        sheet.range(kFirstRow, 1, kFirstRow + count - 1, 5).setBorders(office::LineStyle::Continuous);
    };
    return list;
}

void PrintAssetList(const ui::FlexGrid& grid, QWidget* parent)
{
    // A grid with just its heading, or whose last row has no number, lists nothing.
    if (grid.rows() < 2 || grid.textMatrix(grid.rows() - 1, AssetListGrid::Number).isEmpty()) {
        ui::message(QStringLiteral("没有可打印的记录。"), ui::Icon::None, ui::Buttons::Ok, ui::Answer::Ok, {}, parent);
        return;
    }
    previewGdzcList(AssetListPrint::listSheet(grid, gWorkDate, gCompanyName), parent);
}

} // namespace qm::assets

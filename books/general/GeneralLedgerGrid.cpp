/*
 * Turns a Ledger into the rows of a seven-column grid. fill rebuilds the header, sizes the grid,
 * writes each ledger row through rowCells and then fits the widths; cells gives the same row as
 * plain texts. The order in rowCells must match both the Column enum and the heads in buildHeader,
 * since cells are placed by position.
 */
#include "books/general/GeneralLedgerGrid.h"

#include "books/pages/BookGrid.h"
#include "core/DateText.h"
#include "platform/ui/FlexGrid.h"

namespace qm::books {

void GeneralLedgerGrid::buildHeader(ui::FlexGrid& grid)
{
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const BookColumn heads[kColumns] = {{u"日  期", 1500, Qt::AlignLeft | Qt::AlignVCenter},
                                        {u"摘  要", 2500, Qt::AlignLeft | Qt::AlignVCenter},
                                        {u"计量单位", 500, Qt::AlignCenter},
                                        {u"借方金额", 2000, right},
                                        {u"贷方金额", 2000, right},
                                        {u"方向", 300, right},
                                        {u" 余  额 ", 2000, right}};
    BookGrid::build(grid, heads, 2);
    fitWidths(grid);
}

void GeneralLedgerGrid::fitWidths(ui::FlexGrid& grid)
{
    BookGrid::fit(grid, {Summary});
}

QStringList GeneralLedgerGrid::cells(const LedgerRow& row, const QString& direction)
{
    return core::cellTexts(rowCells(row, direction));
}

core::GridCells GeneralLedgerGrid::rowCells(const LedgerRow& row, const QString& direction)
{
    // An opening row shows its summary, direction and balance but no date or movement. Lines and
    // total rows fill all seven cells.
    const bool opening = row.kind == LedgerRowKind::Opening;
    return {opening ? core::GridCell() : core::dateCell(row.date, core::chineseDateText(row.date)),
            row.summary,
            QStringLiteral("RMB"),
            opening ? core::GridCell() : core::numberCellAt<2>(row.movement.debit, core::NumberForm::Grouped),
            opening ? core::GridCell() : core::numberCellAt<2>(row.movement.credit, core::NumberForm::Grouped),
            direction,
            core::numberCellAt<2>(row.balance, core::NumberForm::Grouped)};
}

void GeneralLedgerGrid::fill(ui::FlexGrid& grid, const Ledger& ledger)
{
    buildHeader(grid);
    grid.setRedraw(false);
    // One header row plus at least one body row: 0 ledger rows give 2 grid rows, 5 give 6.
    grid.setRows(1 + std::max(1, static_cast<int>(ledger.rows.size())));
    for (int r = 0; r < ledger.rows.size(); ++r)
        core::setRowCells(grid, r + 1, rowCells(ledger.rows.at(r), ledger.direction));
    // Widths are fitted once the texts are in, as they depend on them.
    fitWidths(grid);
    grid.setRedraw(true);
}

} // namespace qm::books

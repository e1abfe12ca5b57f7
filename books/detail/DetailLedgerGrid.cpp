/*
 * Lays a ledger out as grid rows, one per ledger row under a single header row. fill builds the
 * header, hides the quantity columns if they are not wanted, writes each row through rowCells and
 * fits the widths last. rowCells decides by row kind which cells stay empty, and cells gives the
 * same row as plain texts, so both outputs follow one set of rules. The heads and the lists in
 * rowCells must keep the same column order.
 */
#include "books/detail/DetailLedgerGrid.h"

#include "core/GridCells.h"
#include "books/pages/BookGrid.h"
#include "platform/ui/FlexGrid.h"

namespace qm::books {

namespace {

using core::NumberForm;

// Figures the grid shows with two places, kept at them.
core::GridCell amountCell(const std::optional<Figure>& value)
{
    return core::numberCellAt<2>(value, NumberForm::Grouped);
}

core::GridCell quantityCell(const std::optional<Figure>& value)
{
    return core::numberCellAt<2>(value, NumberForm::Fixed);
}

} // namespace

QString DetailLedgerGrid::dateText(const QDate& date)
{
    return ledgerDateText(date);
}

QDate DetailLedgerGrid::dateOf(const QString& text)
{
    return ledgerDateOf(text);
}

void DetailLedgerGrid::buildHeader(ui::FlexGrid& grid, int fixedColumns)
{
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // The eleven heads line up by position with the eleven cells of each list in rowCells; a
    // column added or moved here has to change in all three lists there.
    const BookColumn heads[kColumns] = {{u"日  期", 1500, Qt::AlignLeft | Qt::AlignVCenter},
                                        {u"凭证号", 800, Qt::AlignCenter},
                                        {u"摘  要", 3200, Qt::AlignLeft | Qt::AlignVCenter},
                                        {u"计量单位", 1000, Qt::AlignCenter},
                                        {u"借方金额", 1500, right},
                                        {u"借方数量", 1500, right},
                                        {u"贷方金额", 1500, right},
                                        {u"贷方数量", 1500, right},
                                        {u"方向", 300, right},
                                        {u" 余  额 ", 1500, right},
                                        {u" 余  量 ", 1500, right}};
    BookGrid::build(grid, heads, fixedColumns);
    fitWidths(grid);
}

void DetailLedgerGrid::fitWidths(ui::FlexGrid& grid)
{
    BookGrid::fit(grid, {Summary});
}

QStringList DetailLedgerGrid::cells(const LedgerRow& row, const QString& direction, bool unnumberedAmounts)
{
    return core::cellTexts(rowCells(row, direction, unnumberedAmounts));
}

core::GridCells DetailLedgerGrid::rowCells(const LedgerRow& row, const QString& direction, bool unnumberedAmounts)
{
    // Pads or cuts the direction to exactly two characters, so "借" becomes "借" and a space. The
    // direction comes from the ledger, so all its rows show the same one.
    const QString dir = direction.leftJustified(2, u' ', true);
    const QString unit = QStringLiteral("RMB");
    const core::GridCell balance = amountCell(row.balance);
    const core::GridCell date = core::dateCell(row.date, dateText(row.date));
    switch (row.kind) {
    case LedgerRowKind::Opening:
        return {{}, {}, row.summary, unit, {}, {}, {}, {}, dir, balance, quantityCell(row.quantityBalance)};
    case LedgerRowKind::Line: {
        // A line with cerId 0 or below gets an empty number cell, and empty movement cells too
        // unless unnumberedAmounts is set. Its balances are shown either way.
        const bool numbered = row.cerId > 0;
        const bool amounts = numbered || unnumberedAmounts;
        const Movement& m = row.movement;
        return {date,
                core::idCell(numbered ? std::optional(row.cerId) : std::nullopt),
                row.summary,
                unit,
                amounts ? amountCell(m.debit) : core::GridCell(),
                amounts ? quantityCell(m.debitQuantity) : core::GridCell(),
                amounts ? amountCell(m.credit) : core::GridCell(),
                amounts ? quantityCell(m.creditQuantity) : core::GridCell(),
                dir,
                balance,
                quantityCell(row.quantityBalance)};
    }
    // Both totals leave the switch for the shared return below, and so would a new kind that has
    // no case here.
    case LedgerRowKind::MonthTotal:
    case LedgerRowKind::YearTotal: break;
    }
    const Movement& m = row.movement;
    // The totals of a period without lines too show their quantities as the quantity columns do
    // (they showed them as amounts, "1,000.00" under "1000.00", and the quantity balance "0").
    return {date,
            {},
            row.summary,
            unit,
            amountCell(m.debit),
            quantityCell(m.debitQuantity),
            amountCell(m.credit),
            quantityCell(m.creditQuantity),
            dir,
            balance,
            quantityCell(row.quantityBalance)};
}

void DetailLedgerGrid::fill(ui::FlexGrid& grid, const Ledger& ledger, bool quantities, int fixedColumns, bool unnumberedAmounts)
{
    buildHeader(grid, fixedColumns);
    // Hiding follows buildHeader, which passes on widths for these columns too. The cells are
    // still filled, so the column positions do not depend on quantities.
    if (!quantities)
        for (int c : {DebitQuantity, CreditQuantity, QuantityBalance})
            grid.setColWidth(c, 0);
    grid.setRedraw(false);
    // An empty ledger still gets one row under the header: 0 rows give 2 grid rows, 5 give 6.
    grid.setRows(1 + std::max(1, static_cast<int>(ledger.rows.size())));
    for (int r = 0; r < ledger.rows.size(); ++r)
        core::setRowCells(grid, r + 1, rowCells(ledger.rows.at(r), ledger.direction, unnumberedAmounts));
    // Fitting waits until the texts are in and comes before redrawing resumes, so the filled grid
    // is painted with its final widths.
    fitWidths(grid);
    grid.setRedraw(true);
}

} // namespace qm::books

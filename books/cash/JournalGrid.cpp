/*
 * Puts a computed ledger into the journal's eight columns. fill() rebuilds the header, sizes the
 * grid, has cells() turn each ledger row into grid cells and fits the widths at the end, when the
 * texts are known.
 */
#include "books/cash/JournalGrid.h"

#include "books/pages/BookGrid.h"
#include "platform/ui/FlexGrid.h"

namespace qm::books {

namespace {

// The cell holds the date itself beside its text, so the journal window can read it back when it
// opens a voucher.
core::GridCell journalDate(const QDate& date)
{
    return core::dateCell(date, ledgerDateText(date));
}

} // namespace

void JournalGrid::buildHeader(ui::FlexGrid& grid)
{
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const BookColumn heads[kColumns] = {{u"日  期", 1500, Qt::AlignCenter},
                                        {u"凭证号", 500, Qt::AlignCenter},
                                        {u"摘  要", 3200, Qt::AlignLeft | Qt::AlignVCenter},
                                        {u"计量单位", 600, Qt::AlignCenter},
                                        {u"借方金额", 1200, right},
                                        {u"贷方金额", 1200, right},
                                        {u"方向", 300, right},
                                        {u" 余  额 ", 1200, right}};
    BookGrid::build(grid, heads, 4);
    fitWidths(grid);
}

void JournalGrid::fitWidths(ui::FlexGrid& grid)
{
    BookGrid::fit(grid, {Summary});
}

// The cells must stand in the order of the heads in buildHeader. The direction belongs to the
// ledger as a whole and is repeated on each row.
core::GridCells JournalGrid::cells(const LedgerRow& row, const QString& direction, const QDate& start)
{
    const QString unit = QStringLiteral("RMB");
    const core::GridCell balance = core::numberCellAt<2>(row.balance, core::NumberForm::Fixed);
    switch (row.kind) {
    // The opening row is dated with the start of the period instead of a date of its own, and has
    // neither voucher number nor amounts.
    case LedgerRowKind::Opening: return {journalDate(start), {}, row.summary, unit, {}, {}, direction, balance};
    // A cerId of 0 or below counts as no voucher, and the number is then passed on as absent.
    case LedgerRowKind::Line:
        return {journalDate(row.date),
                core::idCell(row.cerId > 0 ? std::optional(row.cerId) : std::nullopt),
                row.summary,
                unit,
                core::numberCell(row.movement.debit, core::NumberForm::Plain),
                core::numberCell(row.movement.credit, core::NumberForm::Plain),
                direction,
                balance};
    // Both kinds of total share the return below the switch.
    case LedgerRowKind::MonthTotal:
    case LedgerRowKind::YearTotal: break;
    }
    // On a total a missing debit or credit becomes zero and is shown as a figure, whereas a line
    // passes it on as missing.
    return {journalDate(row.date),
            {},
            row.summary,
            unit,
            core::numberCellAt<2>(row.movement.debit.value_or(Figure()), core::NumberForm::Fixed),
            core::numberCellAt<2>(row.movement.credit.value_or(Figure()), core::NumberForm::Fixed),
            direction,
            balance};
}

void JournalGrid::fill(ui::FlexGrid& grid, const Ledger& ledger, const QDate& start)
{
    buildHeader(grid);
    grid.setRedraw(false);
    // One row for the header and at least one below it: 5 ledger rows make 6 grid rows, and an
    // empty ledger makes 2, so row 1 can be selected in either case.
    grid.setRows(1 + std::max(1, static_cast<int>(ledger.rows.size())));
    for (int r = 0; r < ledger.rows.size(); ++r)
        core::setRowCells(grid, r + 1, cells(ledger.rows.at(r), ledger.direction, start));
    fitWidths(grid);
    grid.setRedraw(true);
}

} // namespace qm::books

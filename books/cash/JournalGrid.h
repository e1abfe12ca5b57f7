#pragma once

// The cash and bank journal's grid: its eight columns and the cells of each journal row in them.

#include "books/ledger/Ledger.h"
#include "core/GridCells.h"

#include <QStringList>

namespace qm::ui {
class FlexGrid;
} // namespace qm::ui

namespace qm::books {

class JournalGrid {
public:
    static constexpr int kColumns = 8;
    enum Column { Date, Voucher, Summary, Unit, Debit, Credit, Direction, Balance };

    // BuildJournalHeader: the header and one empty row.
    static void buildHeader(ui::FlexGrid& grid);
    // The journal's rows under the header; the opening row dated `start`.
    static void fill(ui::FlexGrid& grid, const Ledger& ledger, const QDate& start);
    // Balances and totals "0.00"; a line's own amounts as plain numbers ("0" for zero, empty when
    // the line holds none).
    // The dates, voucher numbers and figures are kept beside their texts.
    static core::GridCells cells(const LedgerRow& row, const QString& direction, const QDate& start);
    // Widens the columns whose texts the grid would cut.
    static void fitWidths(ui::FlexGrid& grid);
};

} // namespace qm::books

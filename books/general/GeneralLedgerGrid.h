#pragma once

// The general ledger's grid: its seven columns and the cells of each ledger row in them; dates
// without leading zeros, "2024年3月5日".

#include "books/ledger/Ledger.h"
#include "core/GridCells.h"

#include <QStringList>

namespace qm::ui {
class FlexGrid;
} // namespace qm::ui

namespace qm::books {

class GeneralLedgerGrid {
public:
    static constexpr int kColumns = 7;
    enum Column { Date, Summary, Unit, Debit, Credit, Direction, Balance };

    // BuildLedgerHeader: the header and one empty row.
    static void buildHeader(ui::FlexGrid& grid);
    // The rows of the ledger under the header; the empty row stays only for a ledger without rows.
    static void fill(ui::FlexGrid& grid, const Ledger& ledger);
    // A ledger row's cells: the texts shown, and the dates and figures kept.
    static core::GridCells rowCells(const LedgerRow& row, const QString& direction);
    static QStringList cells(const LedgerRow& row, const QString& direction);
    // Widens the columns whose texts the grid would cut.
    static void fitWidths(ui::FlexGrid& grid);
};

} // namespace qm::books

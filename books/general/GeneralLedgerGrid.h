#pragma once

// The general ledger's grid: its seven columns and the texts of each ledger row in them; dates
// without leading zeros, "2024年3月5日".

#include "books/ledger/Ledger.h"

#include <QStringList>

namespace qm::ui {
class FlexGrid;
}

namespace qm::books {

class GeneralLedgerGrid {
public:
    static constexpr int kColumns = 7;
    enum Column { Date, Summary, Unit, Debit, Credit, Direction, Balance };

    // BuildLedgerHeader: the header and one empty row.
    static void buildHeader(ui::FlexGrid& grid);
    // The rows of the ledger under the header; the empty row stays only for a ledger without rows.
    static void fill(ui::FlexGrid& grid, const Ledger& ledger);
    static QStringList cells(const LedgerRow& row, const QString& direction);
};

} // namespace qm::books

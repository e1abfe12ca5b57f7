#pragma once

// The detail ledger's grid: its eleven columns and the cells of each ledger row in them.

#include "books/ledger/Ledger.h"
#include "core/GridCells.h"

#include <QStringList>

namespace qm::ui {
class FlexGrid;
} // namespace qm::ui

namespace qm::books {

class DetailLedgerGrid {
public:
    static constexpr int kColumns = 11;
    enum Column {
        Date,
        Voucher,
        Summary,
        Unit,
        Debit,
        DebitQuantity,
        Credit,
        CreditQuantity,
        Direction,
        Balance,
        QuantityBalance
    };

    // BuildDetailHeader: the header and one empty row.
    static void buildHeader(ui::FlexGrid& grid, int fixedColumns = 3);
    // The rows of the ledger under the header; the quantity columns hidden unless asked for.
    // `unnumberedAmounts`: a line without a voucher number shows its amounts too (the previous-year
    // ledger); the current year's leaves them empty.
    static void fill(ui::FlexGrid& grid, const Ledger& ledger, bool quantities, int fixedColumns = 3,
                     bool unnumberedAmounts = false);
    // A ledger row's cells: the texts shown, and the dates, voucher numbers and figures kept.
    static core::GridCells rowCells(const LedgerRow& row, const QString& direction, bool unnumberedAmounts = false);
    static QStringList cells(const LedgerRow& row, const QString& direction, bool unnumberedAmounts = false);

    // Widens the columns whose texts the grid would cut.
    static void fitWidths(ui::FlexGrid& grid);

    static QString dateText(const QDate& date); // "2024年03月05日"
    static QDate dateOf(const QString& text);
};

} // namespace qm::books

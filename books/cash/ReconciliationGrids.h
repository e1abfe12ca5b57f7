#pragma once

// The grids of the bank reconciliation and of the statement items entry: their columns, the cells
// of an item in them, and the rules they share: a grid without items shows its header and one
// empty row, which the first item replaces; an item's key stays in the hidden column 0.

#include "books/cash/ReconciliationStore.h"
#include "core/GridCells.h"

#include <QStringList>

namespace qm::ui {
class FlexGrid;
} // namespace qm::ui

namespace qm::books {

class ReconciliationGrids {
public:
    enum BookColumn { BookKey, BookLine, BookVoucher, BookDate, BookBill, BookDebit, BookCredit, BookState };
    enum BankColumn { BankKey, BankDate, BankBill, BankDebit, BankCredit, BankState };
    static constexpr int kInputColumns = 5; // the bank grid without its state

    static void buildBookGrid(ui::FlexGrid& grid);  // QYGrid
    static void buildBankGrid(ui::FlexGrid& grid);  // YHGrid
    static void buildInputGrid(ui::FlexGrid& grid); // the entry's Grid

    // An item's cells: the keys, dates and amounts kept beside their texts.
    static core::GridCells bookCells(const BookItem& item);
    static core::GridCells bankCells(const StatementItem& item); // with the state; the entry drops it
    // The statement item of an entry or bank grid row, read from the values the row keeps.
    static StatementItem bankItem(const ui::FlexGrid& grid, int row);
    // The voucher line of a book grid row, read from the values the row keeps.
    static BookItem bookItem(const ui::FlexGrid& grid, int row);
    static QString dateText(const QDate& date); // "2024-3-5"
    static QDate dateOf(const QString& text);
    static QString tickText(bool ticked); // "√" or empty

    // Appends a row, into the empty row when the grid has only that.
    static void append(ui::FlexGrid& grid, const core::GridCells& cells);
    // The key an item's row keeps in `column`; 0 for none.
    static int key(const ui::FlexGrid& grid, int row, int column);
    // The current row when it holds an item, else 0.
    static int itemRow(const ui::FlexGrid& grid);
    // Takes the row out; the last item leaves the empty grid behind.
    static void removeRow(ui::FlexGrid& grid, int row);
};

} // namespace qm::books

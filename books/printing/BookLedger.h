#pragma once

// One printed book's figures from the ledger engine: the build month's opening (the account's
// "Default" row, or the sum of its combination's rows) with the posted lines before the first
// month, and the posted lines of the months by date and voucher number with their running
// balances and month and year totals. The book pages and the account directory read the same
// figures, so a book starts on the page the directory lists.

#include "books/ledger/Ledger.h"
#include "books/printing/BookSplit.h"
#include "core/SheetPaginator.h"

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::books {

struct BookMonths {
    int first = 1;
    int last = 12;
    QDate businessDate; // names the year
    int openingMonth = 1;
};

struct BookLedger {
    Ledger ledger;
    QVector<int> linePositions; // where each line stands in ledger.rows
    bool openingRow = false;    // decided by the page format

    const LedgerRow& line(int i) const { return ledger.rows.at(linePositions.at(i)); }
    // The closing rows after line i, the last of its month.
    const LedgerRow& monthTotal(int i) const { return ledger.rows.at(linePositions.at(i) + 1); }
    const LedgerRow& yearTotal(int i) const { return ledger.rows.at(linePositions.at(i) + 2); }

    QVector<int> lineMonths() const;

    // With `quantityOpens` a quantity alone gives an opening row too.
    static bool opens(const Figure& opening, const Figure& openingQuantity, bool quantityOpens)
    {
        return !opening.isZero() || (quantityOpens && !openingQuantity.isZero());
    }
    static BookLedger read(db::Connection& connection, const QString& code, const AccountBook& book, const BookMonths& months,
                           bool quantityOpens);
};

} // namespace qm::books

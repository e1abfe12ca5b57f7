#pragma once

// The balance reconciliation statement: the sheet "余额调节表源" of its workbook filled with the
// account (B1, B2), the balance the user typed (B3), the account's book balance (B4), who made it
// and when (B5, B6), the bank side (the statement items listed, A to D from row 8) and the company
// side (the outstanding voucher lines, F to I from row 8); the sheet "余额调节表" adjusts each
// balance by its own formulas and shows what differs between them. It is what the user previews.

#include "books/cash/ReconciliationStore.h"

#include <QDate>
#include <QVector>

namespace qm::office {
class Worksheet;
} // namespace qm::office

namespace qm::books {

struct StatementSource {
    QString code;
    QString name;
    Figure balance;     // B3: the bank statement's, as typed
    Figure bookBalance; // B4: the books', over every line at printing
    QString userName;
    QDate businessDate;
    QVector<StatementItem> bankItems; // the entry's grid rows: date, bill number, debit, credit
    QVector<BookItem> bookLines;
};

class ReconciliationStatement {
public:
    static constexpr int kFirstItemRow = 8;

    static void fill(office::Worksheet& source, const StatementSource& data);
    // Fills the source sheet and previews "余额调节表".
    static void preview(const StatementSource& data);
};

} // namespace qm::books

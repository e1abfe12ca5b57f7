/*
 * Reads one book's ledger and indexes its line rows, so callers can walk the lines without the
 * opening and total rows between them.
 */
#include "books/printing/BookLedger.h"

#include "books/ledger/LedgerEngine.h"

namespace qm::books {

// One month for each line, repeats included: two January lines and one in March give 1, 1, 3.
QVector<int> BookLedger::lineMonths() const
{
    QVector<int> months;
    months.reserve(linePositions.size());
    for (int i = 0; i < linePositions.size(); ++i)
        months << line(i).date.month();
    return months;
}

BookLedger BookLedger::read(db::Connection& connection, const QString& code, const AccountBook& book, const BookMonths& months,
                            bool quantityOpens)
{
    LedgerQuery q;
    q.accountCode = code;
    q.scope = AccountScopeKind::OwnCode;
    q.period = LedgerPeriod::months(months.first, months.last);
    q.postedOnly = true;
    q.conditions = book.conditions;
    q.options.emptyPeriod = LedgerOptions::EmptyPeriod::None;
    q.businessDate = months.businessDate;
    q.openingMonth = months.openingMonth;

    BookLedger out;
    out.ledger = LedgerEngine(connection).ledger(q);
    out.openingRow = opens(out.ledger.opening, out.ledger.openingQuantity, quantityOpens);
    // Positions rather than copies are kept, because monthTotal and yearTotal find their rows one
    // and two places after a line.
    for (int i = 0; i < out.ledger.rows.size(); ++i)
        if (out.ledger.rows.at(i).kind == LedgerRowKind::Line)
            out.linePositions << i;
    return out;
}

} // namespace qm::books

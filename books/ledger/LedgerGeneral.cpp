/*
 * Lays out a ledger in memory from the rows that GeneralLedgerRows::of returns. One balance passes
 * from the opening through the earlier postings and then through each month of the period, while
 * the year's totals gather alongside. Only amounts are carried; the quantity cells stay empty. The
 * query's conditions, scope and postedOnly are not consulted here.
 */
#include "books/ledger/LedgerEngine.h"

#include "books/ledger/GeneralLedgerRows.h"
#include "core/MonthRange.h"
#include "platform/db/Connection.h"

// The general-ledger source of the ledger engine: a first-level account's opening from its
// general-ledger rows, the postings of the months before the period carried into it, then the
// period's months, each posting a row.

namespace qm::books {

namespace {

Figure generalRounded(Figure value, LedgerOptions::Rounding rounding)
{
    return rounding == LedgerOptions::Rounding::None ? value : value.to<2>(core::HalfRounding::ToEven).to<Figure::kPlaces>();
}

Figure generalMoved(bool debitAccount, Figure balance, const Totals& t)
{
    return debitAccount ? balance + t.debit - t.credit : balance + t.credit - t.debit;
}

LedgerRow generalTotalRow(LedgerRowKind kind, const QDate& date, const Totals& totals, Figure balance)
{
    LedgerRow row;
    row.kind = kind;
    row.date = date;
    row.summary = kind == LedgerRowKind::MonthTotal ? QStringLiteral("本月合计") : QStringLiteral("本年累计");
    row.movement = {totals.debit, {}, totals.credit, {}};
    row.balance = balance;
    return row;
}

} // namespace

Ledger LedgerEngine::generalLedger(const LedgerQuery& q)
{
    Ledger ledger;
    const GeneralLedgerRows source = GeneralLedgerRows::of(m_connection, q.accountCode);
    ledger.known = source.direction.has_value();
    ledger.direction = source.direction.value_or(QString()).trimmed();
    ledger.debitAccount = isDebitDirection(ledger.direction);
    const LedgerOptions::Rounding rounding = q.options.rounding;
    const bool eachStep = rounding == LedgerOptions::Rounding::HalfEvenEachStep;

    Figure balance;
    // The two sides are added, not netted, so an opening of 800 gives 800 whichever side it stands
    // on.
    if (source.opening)
        balance = generalRounded(source.opening->debit.value_or(Figure{}) + source.opening->credit.value_or(Figure{}), rounding);

    // The postings are read by the month number of their date: the table holds one book year.
    const int first = std::clamp(q.period.firstMonth, 1, 13);
    // The bounds may leave the loop below empty. A first month of 13 lies past December, so every
    // posting goes into the opening and no month is laid out.
    const int last = std::clamp(q.period.lastMonth, 0, 12);
    Totals year;
    // For a period starting in March, the postings of January and February go into the year, so
    // March's year total covers all three months.
    for (const GeneralLedgerEntry& e : source.postings)
        if (e.date.month() < first)
            year.add(Movement{e.debit, {}, e.credit, {}});
    // The earlier postings move the balance in one step with one rounding: two debits of 0.005 on
    // a debit account add 0.01, where rounding after each would add nothing.
    balance = generalRounded(generalMoved(ledger.debitAccount, balance, year), rounding);
    ledger.opening = balance;
    if (q.options.openingRow == LedgerOptions::OpeningRow::Always || !balance.isZero()) {
        LedgerRow row;
        row.kind = LedgerRowKind::Opening;
        row.summary = QStringLiteral("期初余额");
        row.balance = balance;
        ledger.rows << row;
    }

    for (int m = first; m <= last; ++m) {
        Totals month;
        // The postings are searched again for each month, so they need not be sorted by month;
        // within a month they keep the order of the source.
        for (const GeneralLedgerEntry& e : source.postings) {
            if (e.date.month() != m)
                continue;
            LedgerRow row;
            row.date = e.date;
            row.summary = e.summary;
            row.counted = true;
            row.movement = {e.debit, {}, e.credit, {}};
            Totals own;
            own.add(row.movement);
            month.add(own);
            year.add(own);
            const Figure next = generalMoved(ledger.debitAccount, balance, own);
            // Only the balance is rounded; the row's movement and the totals keep the amounts as
            // read.
            balance = row.balance = eachStep ? generalRounded(next, rounding) : next;
            ledger.rows << row;
        }
        const bool totals = q.options.totalRows == LedgerOptions::TotalRows::MonthsWithRows
                                ? std::any_of(source.postings.begin(), source.postings.end(),
                                              [m](const GeneralLedgerEntry& e) { return e.date.month() == m; })
                                : !month.debit.isZero() || !month.credit.isZero();
        // A month skipped here has already moved the balance and the year, so later total rows
        // still include it.
        if (!totals)
            continue;
        // The year is that of the business date whatever the postings' own year; the monthEndYear
        // option plays no part here.
        const QDate end = core::MonthRange::month(q.businessDate.year(), m).last();
        ledger.rows << generalTotalRow(LedgerRowKind::MonthTotal, end, month, balance)
                    << generalTotalRow(LedgerRowKind::YearTotal, end, year, balance);
    }
    return ledger;
}

} // namespace qm::books

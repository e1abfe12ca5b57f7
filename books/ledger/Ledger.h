#pragma once

// What the ledger engine gives back: plain values, in book order. The windows and the page
// writer format them.

#include "books/ledger/LedgerQuery.h"

#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

namespace qm::books {

// A line's four values; a stored Null stays empty (the detail ledger shows an empty cell).
struct Movement {
    std::optional<Figure> debit;
    std::optional<Figure> debitQuantity;
    std::optional<Figure> credit;
    std::optional<Figure> creditQuantity;
};

struct Totals {
    Figure debit;
    Figure debitQuantity;
    Figure credit;
    Figure creditQuantity;

    void add(const Movement& m);
    void add(const Totals& t);
    Movement asMovement() const { return {debit, debitQuantity, credit, creditQuantity}; }
};

enum class LedgerRowKind { Opening, Line, MonthTotal, YearTotal };

struct LedgerRow {
    LedgerRowKind kind = LedgerRowKind::Line;
    QDate date;           // none on the opening row
    int cerId = 0;        // lines only
    QString summary;      // trimmed; "期初余额", "本月合计", "本年累计" on the other rows
    bool counted = false; // a line counted in the month totals
    Movement movement;    // of the line, or the totals of a total row
    Figure balance;
    Figure quantityBalance;
    bool emptyPeriod = false; // a total row of a period without lines
};

struct Ledger {
    bool known = true; // the account is in the chart
    QString direction; // the account's direction, trimmed
    bool debitAccount = false;
    Figure opening; // before the period, earlier months included
    Figure openingQuantity;
    QVector<LedgerRow> rows;

    int lineCount() const;
};

// The direction rule of the books: an account whose direction holds "借" moves by debit minus
// credit, every other one by credit minus debit.
bool isDebitDirection(const QString& direction);

// The date of a ledger row as the books write it, "2024年03月05日", and back (the general
// ledger's "2024年3月5日" read too).
QString ledgerDateText(const QDate& date);
QDate ledgerDateOf(const QString& text);

} // namespace qm::books

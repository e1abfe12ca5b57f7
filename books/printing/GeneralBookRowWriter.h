#pragma once

// The cells A to H of a general-ledger book's rows on "总账页", slot by slot of its layout. The
// book's rows are the account's general-ledger rows (the opening row, then the postings); a row
// whose summary begins with a digit is a movement: only movements add to the month and year sums
// and show their amounts, while every row moves the balance (rounded to the fen, halves to even,
// by "借" in the account's direction). Amounts of rows and of the carry rows inside a month are
// numbers; the closing rows' sums, the carry rows' after a month end and every balance are
// "0.00" text. A null value empties the cell.

#include "books/ledger/GeneralLedgerRows.h"
#include "core/Money.h"
#include "core/SheetPaginator.h"

#include <QVariantList>

namespace qm::books {

class GeneralBookRowWriter {
public:
    // `rows`: the book's rows in order; `year` dates the closing rows.
    GeneralBookRowWriter(const QVector<GeneralLedgerEntry>& rows, QString direction, int year);

    static bool isMovement(const GeneralLedgerEntry& row);

    // Slots in book order: each line's slot moves the balance and the sums.
    QVariantList row(const core::BookSlot& slot);

private:
    struct Sums {
        Figure debit;
        Figure credit;
    };
    QVariantList line(const core::BookSlot& slot);
    QVariantList closing(const core::BookSlot& slot);
    QVariantList carry(const QString& label, const Sums& sums, bool asText) const;
    QVariantList withBalance(QVariantList cells) const;

    const QVector<GeneralLedgerEntry>& m_rows;
    QString m_direction;
    int m_year;
    core::Money m_balance;
    Sums m_month;
    Sums m_yearSums;
};

} // namespace qm::books

#pragma once

// The cells of one book's rows, slot by slot of its layout, in the page format's columns (A to H
// or A to N): the running balance, the month totals since the month's first line and the year
// totals of the last closed month carried to the carry rows. A null value empties the cell;
// figures are numbers (rounded to the fen where the page shows two places), which the sheet's
// formats show.

#include "books/printing/BookLedger.h"
#include "books/printing/BookSheetFormat.h"

#include <QVariantList>

namespace qm::books {

class BookRowWriter {
public:
    BookRowWriter(const BookSheetFormat& format, const BookLedger& book, const BookMonths& months);

    // Slots in book order: each line's slot moves the balance and the month totals.
    QVariantList row(const core::BookSlot& slot);

private:
    QVariantList line(const core::BookSlot& slot);
    QVariantList closing(const core::BookSlot& slot);
    QVariantList carry(const QString& label, const Totals& totals, bool asText);
    QVariantList withBalance(QVariantList cells, bool opening) const;
    QString direction() const;
    QDate monthEnd(int month) const;

    const BookSheetFormat& m_format;
    const BookLedger& m_book;
    BookMonths m_months;
    Figure m_balance;
    Figure m_quantity;
    Totals m_month;
    Totals m_year;
};

} // namespace qm::books

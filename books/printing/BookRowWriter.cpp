/*
 * Turns layout slots into the cell values of a book row while keeping the running state of the
 * book. Lines and closing rows take their balances ready-made from the ledger and store them;
 * carry and opening rows show what is stored. Since a slot's cells depend on the slots before it,
 * row must be called once for each slot, in order, with a new writer for each book. Each row has
 * four leading cells, then the movement cells, then the direction and balance that withBalance
 * appends: 4+2+2 = 8 in the amount format, 4+6+4 = 14 with quantities.
 */
#include "books/printing/BookRowWriter.h"

#include "core/GridCells.h"
#include "core/MonthRange.h"

namespace qm::books {

namespace {

// A figure the page shows with two places: a number, so that the sheet formats every figure of
// a column alike whatever the cell held before.
QVariant bookTwoPlaces(Figure value)
{
    return value.to<2>().toDouble();
}

Figure bookOr0(const std::optional<Figure>& value)
{
    return value.value_or(Figure());
}

// A line's unit price, unrounded as far as the figures go; 0 for no quantity, empty for none.
QVariant bookUnitPrice(const std::optional<Figure>& amount, const std::optional<Figure>& quantity)
{
    // A missing quantity leaves the price empty, while a quantity of zero shows 0 and avoids the
    // division. A missing amount counts as 0. An amount of 10 for a quantity of 3 gives 3.333333.
    if (!quantity)
        return {};
    if (quantity->isZero())
        return 0.0;
    return core::Fixed<6>::quotient(bookOr0(amount), *quantity).toDouble();
}

} // namespace

// The format and the ledger are held by reference and must outlive the writer. The balances start
// at the opening figures, so a book without lines still closes on them.
BookRowWriter::BookRowWriter(const BookSheetFormat& format, const BookLedger& book, const BookMonths& months)
    : m_format(format), m_book(book), m_months(months), m_balance(book.ledger.opening), m_quantity(book.ledger.openingQuantity)
{
}

// A zero balance has no side and shows 平. Otherwise the quantity format pads the ledger's
// direction with a space to two characters, so 借 becomes "借 ", and the amount format leaves it as
// it is.
QString BookRowWriter::direction() const
{
    if (m_balance.isZero())
        return QStringLiteral("平");
    return m_format.quantities() ? m_book.ledger.direction.leftJustified(2, u' ') : m_book.ledger.direction;
}

QDate BookRowWriter::monthEnd(int month) const
{
    return core::MonthRange::month(m_months.businessDate.year(), month).last();
}

// Appends the direction and the stored balance to a copy of the row. The opening row shows its
// figures unrounded, other rows at two places. In the quantity format the balance's unit price
// stands between quantity and amount, and is left empty for a zero quantity, which could not be
// divided by.
QVariantList BookRowWriter::withBalance(QVariantList cells, bool opening) const
{
    cells << direction();
    if (!m_format.quantities()) {
        cells << (opening ? QVariant(m_balance.toDouble()) : bookTwoPlaces(m_balance));
        return cells;
    }
    if (opening) {
        cells << m_quantity.toDouble()
              << (m_quantity.isZero() ? QVariant() : QVariant(core::Fixed<2>::quotient(m_balance, m_quantity).toDouble()))
              << m_balance.toDouble();
    } else {
        cells << bookTwoPlaces(m_quantity)
              << (m_quantity.isZero() ? QVariant() : QVariant(core::Fixed<2>::quotient(m_balance, m_quantity).toDouble()))
              << bookTwoPlaces(m_balance);
    }
    return cells;
}

QVariantList BookRowWriter::row(const core::BookSlot& slot)
{
    const bool q = m_format.quantities();
    switch (slot.kind) {
    case core::BookSlotKind::Blank: {
        QVariantList cells;
        // Null cells across the full width clear whatever the sheet's row held before.
        for (int i = 0; i < m_format.columns; ++i)
            cells << QVariant();
        return cells;
    }
    case core::BookSlotKind::Opening: {
        QVariantList cells{m_months.first, QStringLiteral("1"), QVariant(), QStringLiteral("期初余额")};
        // The opening row has no movement, so its movement cells are filled with nulls to keep the
        // balance in its own columns.
        for (int i = 0; i < (q ? 6 : 2); ++i)
            cells << QVariant();
        return withBalance(cells, true);
    }
    case core::BookSlotKind::Line: return line(slot);
    // Month carries are passed with full precision and year carries at two places. Neither changes
    // the stored state, so 过次页 and the 承前页 that follows it show the same figures.
    case core::BookSlotKind::CarryOver: return carry(QStringLiteral("过次页"), m_month, false);
    case core::BookSlotKind::BroughtForward: return carry(QStringLiteral("承前页"), m_month, false);
    case core::BookSlotKind::YearCarryOver: return carry(QStringLiteral("过次页"), m_year, true);
    case core::BookSlotKind::YearBroughtForward: return carry(QStringLiteral("承前页"), m_year, true);
    case core::BookSlotKind::MonthTotal:
    case core::BookSlotKind::YearTotal: return closing(slot);
    }
    return {};
}

QVariantList BookRowWriter::line(const core::BookSlot& slot)
{
    const LedgerRow& l = m_book.line(slot.line);
    // Lines not marked as counted are shown and still set the balance, but stay out of the month
    // totals that the carry rows print.
    if (l.counted)
        m_month.add(l.movement);
    m_balance = l.balance;
    m_quantity = l.quantityBalance;
    // Without a positive cerId the number, amounts and quantities stay empty. The unit prices
    // don't look at the number; they are empty only when the quantity is missing.
    const bool numbered = l.cerId > 0;
    const Movement& m = l.movement;
    QVariantList cells{slot.monthShown ? QVariant(l.date.month()) : QVariant(), l.date.day(),
                       numbered ? QVariant(QString::number(l.cerId)) : QVariant(), l.summary};
    if (m_format.quantities()) {
        cells << (numbered ? core::sheetNumber(m.debitQuantity) : QVariant()) << bookUnitPrice(m.debit, m.debitQuantity)
              << (numbered ? core::sheetNumber(m.debit) : QVariant())
              << (numbered ? core::sheetNumber(m.creditQuantity) : QVariant()) << bookUnitPrice(m.credit, m.creditQuantity)
              << (numbered ? core::sheetNumber(m.credit) : QVariant());
    } else {
        cells << (numbered ? core::sheetNumber(m.debit) : QVariant()) << (numbered ? core::sheetNumber(m.credit) : QVariant());
    }
    return withBalance(cells, false);
}

QVariantList BookRowWriter::closing(const core::BookSlot& slot)
{
    const bool monthRow = slot.kind == core::BookSlotKind::MonthTotal;
    Totals totals;
    // An empty book has no ledger row to look up, so its totals stay zero and the balances remain
    // as they were.
    if (!slot.emptyBook) {
        const LedgerRow& r = monthRow ? m_book.monthTotal(slot.line) : m_book.yearTotal(slot.line);
        totals.add(r.movement);
        m_balance = r.balance;
        m_quantity = r.quantityBalance;
        // Kept for the year's carry rows, which repeat the figures of the latest 本年累计 row.
        if (!monthRow)
            m_year = totals;
    }
    QVariantList cells{slot.monthShown ? QVariant(slot.month) : QVariant(), monthEnd(slot.month).day(), QVariant(),
                       monthRow ? QStringLiteral("本月合计") : QStringLiteral("本年累计")};
    if (m_format.quantities())
        cells << bookTwoPlaces(totals.debitQuantity) << QVariant() << bookTwoPlaces(totals.debit)
              << bookTwoPlaces(totals.creditQuantity) << QVariant() << bookTwoPlaces(totals.credit);
    else
        cells << bookTwoPlaces(totals.debit) << bookTwoPlaces(totals.credit);
    // The month totals are cleared at the year row and not at the month row, so a carry row that
    // falls between the two still shows the month's sums.
    if (!monthRow)
        m_month = {};
    return withBalance(cells, false);
}

QVariantList BookRowWriter::carry(const QString& label, const Totals& t, bool asText)
{
    // Either way the cell receives a number: asText only selects rounding to two places instead of
    // the unrounded figure.
    const auto value = [asText](Figure f) { return asText ? bookTwoPlaces(f) : QVariant(f.toDouble()); };
    QVariantList cells{QVariant(), QVariant(), QVariant(), label};
    if (m_format.quantities())
        cells << value(t.debitQuantity) << QVariant() << value(t.debit) << value(t.creditQuantity) << QVariant()
              << value(t.credit);
    else
        cells << value(t.debit) << value(t.credit);
    return withBalance(cells, false);
}

} // namespace qm::books

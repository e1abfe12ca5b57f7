/*
 * Turns the layout's slots into cell values, keeping a running balance and the month and year sums
 * as it goes. Line slots change this state; total and carry slots only read it, except that the
 * year total clears the month. So row() must be called once a slot, in order, from the start of
 * the book, or later balances and totals come out wrong.
 */
#include "books/printing/GeneralBookRowWriter.h"

#include "books/ledger/Ledger.h"
#include "core/GridCells.h"
#include "core/MonthRange.h"

#include <QDate>

namespace qm::books {

namespace {

QString generalBookText(Figure value)
{
    return value.to<2>(core::HalfRounding::ToEven).fixedText();
}

} // namespace

GeneralBookRowWriter::GeneralBookRowWriter(const QVector<GeneralLedgerEntry>& rows, QString direction, int year)
    : m_rows(rows), m_direction(std::move(direction)), m_year(year)
{
}

bool GeneralBookRowWriter::isMovement(const GeneralLedgerEntry& row)
{
    const QString summary = row.summary.trimmed();
    // A summary such as 1-25, the form AccountSummary::post writes, counts as a movement; an empty
    // one does not.
    return !summary.isEmpty() && summary.at(0).isDigit();
}

QVariantList GeneralBookRowWriter::withBalance(QVariantList cells) const
{
    // The direction does not follow the sign: a balance that has gone negative still shows the
    // account's own direction.
    cells << (m_balance.isZero() ? QStringLiteral("平") : m_direction) << m_balance.fixedText();
    return cells;
}

QVariantList GeneralBookRowWriter::row(const core::BookSlot& slot)
{
    switch (slot.kind) {
    case core::BookSlotKind::Line: return line(slot);
    case core::BookSlotKind::CarryOver: return carry(QStringLiteral("过次页"), m_month, false);
    case core::BookSlotKind::BroughtForward: return carry(QStringLiteral("承前页"), m_month, false);
    case core::BookSlotKind::YearCarryOver: return carry(QStringLiteral("过次页"), m_yearSums, true);
    case core::BookSlotKind::YearBroughtForward: return carry(QStringLiteral("承前页"), m_yearSums, true);
    case core::BookSlotKind::MonthTotal:
    case core::BookSlotKind::YearTotal: return closing(slot);
    case core::BookSlotKind::Blank:
    case core::BookSlotKind::Opening: break;
    }
    return QVariantList(8);
}

QVariantList GeneralBookRowWriter::line(const core::BookSlot& slot)
{
    const GeneralLedgerEntry& r = m_rows.at(slot.line);
    const bool movement = isMovement(r);
    const Figure debit = r.debit.value_or(Figure());
    const Figure credit = r.credit.value_or(Figure());
    if (movement) {
        m_month.debit += debit;
        m_month.credit += credit;
        m_yearSums.debit += debit;
        m_yearSums.credit += credit;
    }
    // With a balance of 100.00, debit 30 and credit 50 leave 80.00 on a "借" account and 120.00 on
    // one of another direction.
    const Figure moved = isDebitDirection(m_direction) ? debit - credit : credit - debit;
    // Rounded on every row, not once at the end: two debit rows of 0.005 leave a balance of 0.00,
    // whereas the debit sum shows 0.01.
    m_balance = (m_balance.to<4>() + moved).to<2>(core::HalfRounding::ToEven);
    return withBalance({slot.monthShown ? QVariant(r.date.month()) : QVariant(), r.date.day(), QVariant(), r.summary.trimmed(),
                        movement ? core::sheetNumber(r.debit) : QVariant(), movement ? core::sheetNumber(r.credit) : QVariant()});
}

QVariantList GeneralBookRowWriter::closing(const core::BookSlot& slot)
{
    const bool monthRow = slot.kind == core::BookSlotKind::MonthTotal;
    // The closing date "yyyy年mm月dd日": the month's last day in the business year.
    const QDate closingDate = core::MonthRange::month(m_year, slot.month).last();
    const Sums& sums = monthRow ? m_month : m_yearSums;
    QVariantList cells = withBalance({slot.monthShown ? QVariant(closingDate.month()) : QVariant(), closingDate.day(), QVariant(),
                                      monthRow ? QStringLiteral("本月合计") : QStringLiteral("本年累计"),
                                      generalBookText(sums.debit), generalBookText(sums.credit)});
    // Cleared at the year total and not at the month total, so each month total needs a year total
    // after it. With debits of 300 in January and 200 in February, February's closing rows show
    // 200 and 500.
    if (!monthRow)
        m_month = {};
    return cells;
}

QVariantList GeneralBookRowWriter::carry(const QString& label, const Sums& sums, bool asText) const
{
    const auto value = [asText](Figure f) { return asText ? QVariant(generalBookText(f)) : QVariant(f.toDouble()); };
    return withBalance({QVariant(), QVariant(), QVariant(), label, value(sums.debit), value(sums.credit)});
}

} // namespace qm::books

/*
 * Holds the arithmetic and conventions shared by users of a ledger: totals, the dates a period
 * covers, the direction rule and the date texts. Totals treat an absent value as 0, while the rows
 * keep it empty.
 */
#include "books/ledger/Ledger.h"

#include "core/MonthRange.h"

namespace qm::books {

namespace {

Figure valueOr0(const std::optional<Figure>& v)
{
    return v.value_or(Figure());
}

} // namespace

void Totals::add(const Movement& m)
{
    debit += valueOr0(m.debit);
    debitQuantity += valueOr0(m.debitQuantity);
    credit += valueOr0(m.credit);
    creditQuantity += valueOr0(m.creditQuantity);
}

void Totals::add(const Totals& t)
{
    debit += t.debit;
    debitQuantity += t.debitQuantity;
    credit += t.credit;
    creditQuantity += t.creditQuantity;
}

LedgerWindow windowOf(const LedgerPeriod& period, const QDate& businessDate)
{
    // A period by dates ends on the day after its last day: up to 2024-03-31 gives 2024-04-01. If
    // the last day lies before the first, the end is raised to the start, which leaves an empty
    // window. Months are taken in the year of the business date.
    if (period.kind == LedgerPeriod::Kind::Dates)
        return {core::MonthRange::monthOf(period.from).yearStart(), period.from, std::max(period.from, period.to.addDays(1))};
    const core::MonthRange months = core::MonthRange::months(businessDate.year(), period.firstMonth, period.lastMonth);
    return {months.yearStart(), months.first(), months.end()};
}

int Ledger::lineCount() const
{
    return static_cast<int>(
        std::count_if(rows.begin(), rows.end(), [](const LedgerRow& r) { return r.kind == LedgerRowKind::Line; }));
}

bool isDebitDirection(const QString& direction)
{
    return direction.contains(QStringLiteral("借"));
}

QString ledgerDateText(const QDate& date)
{
    return date.toString(QStringLiteral("yyyy年MM月dd日"));
}

QDate ledgerDateOf(const QString& text)
{
    // Reads the general ledger's dates without leading zeros as well.
    return QDate::fromString(text, QStringLiteral("yyyy年M月d日"));
}

} // namespace qm::books

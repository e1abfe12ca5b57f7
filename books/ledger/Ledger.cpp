#include "books/ledger/Ledger.h"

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

int Ledger::lineCount() const
{
    return static_cast<int>(std::count_if(rows.begin(), rows.end(), [](const LedgerRow& r) { return r.kind == LedgerRowKind::Line; }));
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

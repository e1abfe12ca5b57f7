#include "books/balance/BalanceRowFilter.h"

#include "books/ledger/LedgerQuery.h"

namespace qm::books {

namespace {

// An amount text read as a number: separators removed, an empty text 0.
Figure balanceFigureOf(const QString& text)
{
    return Figure::parse(QString(text).remove(u',').trimmed()).value_or(Figure{});
}

bool compared(const QString& oper, const Figure& left, const Figure& right)
{
    if (oper == u">")
        return left > right;
    if (oper == u">=")
        return left >= right;
    if (oper == u"<")
        return left < right;
    if (oper == u"<=")
        return left <= right;
    return left == right;
}

} // namespace

BalanceRowFilter::BalanceRowFilter(const BalanceCondition& condition, int n)
    : m_omitZero(condition.omitZero), m_oper(condition.jeOper), m_max(condition.jeMax), m_min(condition.jeMin), m_n(n)
{
}

bool BalanceRowFilter::keeps(const QStringList& row) const
{
    return passesZero(row) && passesRange(row);
}

bool BalanceRowFilter::passesZero(const QStringList& row) const
{
    // Row columns: 0 code, 1 name, 2..n+1 items, n+2 direction, n+3 opening, n+4 its quantity,
    // n+5 debit, n+6, n+7 credit, n+8, n+9 closing.
    const Figure closing = balanceFigureOf(row.value(m_n + 9));
    if (m_omitZero)
        return !closing.isZero();
    return !(balanceFigureOf(row.value(m_n + 3)).isZero() && balanceFigureOf(row.value(m_n + 5)).isZero()
             && balanceFigureOf(row.value(m_n + 7)).isZero() && closing.isZero());
}

bool BalanceRowFilter::passesRange(const QStringList& row) const
{
    const std::optional<Figure> max = Figure::parse(m_max.trimmed());
    const std::optional<Figure> min = Figure::parse(m_min.trimmed());
    if (m_oper.isEmpty() || (!max && !min))
        return true;
    const Figure balance = balanceFigureOf(row.value(m_n + 9));
    if (m_oper == u"=")
        return balance == (max ? *max : *min);
    return (!max || compared(m_oper, *max, balance)) && (!min || compared(m_oper, balance, *min));
}

} // namespace qm::books

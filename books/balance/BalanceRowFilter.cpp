#include "books/balance/BalanceRowFilter.h"

#include "books/ledger/LedgerQuery.h"

namespace qm::books {

namespace {

// A figure of the procedure's row, which hands it over formatted: the text shown, its value kept.
core::GridCell balanceFigure(const QString& text)
{
    const std::optional<Figure> value = Figure::parse(QString(text).remove(u',').trimmed());
    return value ? core::GridCell(text, QVariant::fromValue(*value)) : core::GridCell(text);
}

// The figure a grid cell keeps; a cell that keeps none counts as 0.
Figure keptFigure(const core::GridCells& row, int col)
{
    return core::cellNumber<4>(row.value(col).value).value_or(Figure{});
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

core::GridCells BalanceRowFilter::gridRow(const QStringList& row, int n)
{
    core::GridCells cells;
    for (int col = 0; col <= n + 2; ++col)
        cells << row.value(col);
    for (int col = n + 3; col <= n + 8; ++col)
        cells << balanceFigure(row.value(col));
    const QString level = row.value(n + 11);
    cells << row.value(n + 2) << balanceFigure(row.value(n + 9)) << balanceFigure(row.value(n + 10))
          << core::GridCell(level, level.toInt());
    return cells;
}

bool BalanceRowFilter::keeps(const core::GridCells& row) const
{
    return passesZero(row) && passesRange(row);
}

bool BalanceRowFilter::keeps(const QStringList& row) const
{
    return keeps(gridRow(row, m_n));
}

// Grid columns: 0 code, 1 name, 2..n+1 items, n+2 direction, n+3 opening, n+4 its quantity,
// n+5 debit, n+6, n+7 credit, n+8, n+9 direction, n+10 closing.
bool BalanceRowFilter::passesZero(const core::GridCells& row) const
{
    const Figure closing = keptFigure(row, m_n + 10);
    if (m_omitZero)
        return !closing.isZero();
    return !(keptFigure(row, m_n + 3).isZero() && keptFigure(row, m_n + 5).isZero() && keptFigure(row, m_n + 7).isZero()
             && closing.isZero());
}

bool BalanceRowFilter::passesRange(const core::GridCells& row) const
{
    const std::optional<Figure> max = Figure::parse(m_max.trimmed());
    const std::optional<Figure> min = Figure::parse(m_min.trimmed());
    if (m_oper.isEmpty() || (!max && !min))
        return true;
    const Figure balance = keptFigure(row, m_n + 10);
    if (m_oper == u"=")
        return balance == (max ? *max : *min);
    return (!max || compared(m_oper, *max, balance)) && (!min || compared(m_oper, balance, *min));
}

} // namespace qm::books

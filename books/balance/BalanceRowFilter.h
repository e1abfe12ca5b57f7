#pragma once

// The balance table's own filters of the rows the procedure returns, applied before the rows
// enter the grid: the zero filter (the closing balance, or every figure, zero) and the balance
// range read as the condition dialog lays it out: first bound, operator, balance, operator,
// second bound ("=" takes the first bound given).

#include "books/conditions/BookCondition.h"

#include <QStringList>

namespace qm::books {

class BalanceRowFilter {
public:
    // `n`: the dimension columns of a row (code, name, n items, direction, figures, level).
    BalanceRowFilter(const BalanceCondition& condition, int n);

    bool keeps(const QStringList& row) const;

private:
    bool passesZero(const QStringList& row) const;
    bool passesRange(const QStringList& row) const;

    bool m_omitZero = false;
    QString m_oper;
    QString m_max;
    QString m_min;
    int m_n = 0;
};

} // namespace qm::books

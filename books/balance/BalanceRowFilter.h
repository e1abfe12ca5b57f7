#pragma once

// The balance table's own filters of the rows the procedure returns, applied before the rows
// enter the grid: the zero filter (the closing balance, or every figure, zero) and the balance
// range read as the condition dialog lays it out: first bound, operator, balance, operator,
// second bound ("=" takes the first bound given). The filters read the figures' values: the
// procedure hands its figures over as text, which gridRow turns into the grid's typed cells once.

#include "books/conditions/BookCondition.h"
#include "core/GridCells.h"

#include <QStringList>

namespace qm::books {

class BalanceRowFilter {
public:
    // `n`: the dimension columns of a row (code, name, n items, direction, figures, level).
    BalanceRowFilter(const BalanceCondition& condition, int n);

    // A row of the grid (gridRow's cells), read by the values its figures keep.
    bool keeps(const core::GridCells& row) const;
    // A row as the procedure returns it.
    bool keeps(const QStringList& row) const;

    // The grid's row of a procedure row: the figures keep their values beside the text, and the
    // direction stands again before the closing balance.
    static core::GridCells gridRow(const QStringList& row, int n);

private:
    bool passesZero(const core::GridCells& row) const;
    bool passesRange(const core::GridCells& row) const;

    bool m_omitZero = false;
    QString m_oper;
    QString m_max;
    QString m_min;
    int m_n = 0;
};

} // namespace qm::books

/*
 * Keeps one grid's rows behind 1-based numbers, with row(), removeRow() and swapRows() refusing 0
 * so that the prototype can't be reached or displaced through them. A row joins through
 * appendRow(), which copies the prototype's grouping set-up at that moment, so the prototype has
 * to be complete before rows are added. totals() and valueSums() walk the rows afresh at each
 * call.
 */
#include "statistics/sheet/SheetPart.h"

#include <stdexcept>

namespace qm::statistics {

void SheetPart::check(int n) const
{
    if (n < 1 || n > lastRow())
        throw std::out_of_range("sheet row out of range");
}

SheetRow& SheetPart::row(int n)
{
    check(n);
    return m_rows[n];
}

const SheetRow& SheetPart::row(int n) const
{
    check(n);
    return m_rows[n];
}

int SheetPart::appendRow()
{
    return appendRow(SheetRow{});
}

void SheetPart::setUpGroupings(SheetRow& row) const
{
    // An empty SheetRow as the source switches both built-in groupings off and leaves no slots, so
    // a heading line drops any it came with.
    row.takeGroupingSetup(carriesGroupings(row) ? m_rows[0] : SheetRow{});
}

int SheetPart::appendRow(SheetRow row)
{
    setUpGroupings(row);
    m_rows.append(std::move(row));
    return lastRow();
}

void SheetPart::removeRow(int n)
{
    check(n);
    m_rows.remove(n);
}

void SheetPart::swapRows(int a, int b)
{
    check(a);
    check(b);
    m_rows.swapItemsAt(a, b);
}

bool SheetPart::hasValueRow() const
{
    for (int n = 1; n <= lastRow(); ++n) {
        const SheetRow& r = m_rows[n];
        if (!r.name.trimmed().isEmpty())
            return true;
        for (int k = 0; k < SheetRow::kValueColumns; ++k)
            if (!r.value(k).isZero())
                return true;
    }
    return false;
}

SheetTotals SheetPart::totals() const
{
    SheetTotals t;
    for (int n = 1; n <= lastRow(); ++n) {
        const SheetRow& r = m_rows[n];
        t.currentQuantity += r.value(0);
        // Rows with quantity and amount 0/50 and 2/30 give 30 here, while valueSums() gives 80 for
        // the same column.
        if (!r.value(0).isZero())
            t.currentAmount += r.value(1);
        t.priorQuantity += r.value(2);
        t.priorAmount += r.value(3);
    }
    return t;
}

std::array<core::Decimal, SheetRow::kValueColumns> SheetPart::valueSums() const
{
    std::array<core::Decimal, SheetRow::kValueColumns> sums{};
    for (int n = 1; n <= lastRow(); ++n)
        for (int k = 0; k < SheetRow::kValueColumns; ++k)
            sums[k] += m_rows[n].value(k);
    return sums;
}

} // namespace qm::statistics

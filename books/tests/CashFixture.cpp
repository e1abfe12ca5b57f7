/*
 * Turns the ledger fixture's chart into one with cash and bank books. SetUp runs the base set-up
 * first, because its updates change Category rows that must already exist, and then marks the
 * journal accounts through setFlags.
 */
#include "books/tests/CashFixture.h"
#include "platform/testing/LockedWrites.h"

#include "books/cash/DailyFundsProcedure.h"
#include "platform/ui/FlexGrid.h"

namespace qm::books::testing {

void CashBookTest::SetUp()
{
    LedgerTest::SetUp();
    registerCashBookProcedures();
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE Category SET Detail = 0 WHERE Code = '1002'"));
    qm::testing::locked(db()).execute(
        QStringLiteral("UPDATE Category SET SurDir = '借' WHERE Code IN ('1001', '1002-01', '1002-02')"));
    setFlags(QStringLiteral("1001"), true, false);
    setFlags(QStringLiteral("1002-01"), false, true);
    setFlags(QStringLiteral("1002-02"), false, true);
}

// Writes both flags on every call, so a false clears a flag set earlier, and two trues put one
// account in the cash and the bank book.
void CashBookTest::setFlags(const QString& code, bool cash, bool bank)
{
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE Category SET XjRjz = ?, yhrjz = ? WHERE Code = ?"),
                                      {cash ? 1 : 0, bank ? 1 : 0, code});
}

QStringList CashBookTest::gridRows(const ui::FlexGrid& grid, int firstColumn)
{
    QStringList out;
    for (int r = 1; r < grid.rows(); ++r) {
        QStringList cells;
        for (int c = firstColumn; c < grid.cols(); ++c)
            cells << grid.textMatrix(r, c);
        out << cells.join(u'|');
    }
    return out;
}

} // namespace qm::books::testing

/*
 * Puts accounts and opening balances straight into the tables and reads balances back, so that a
 * test can set up and check CateQCSurplus without going through a window.
 */
#include "accounts/tests/OpeningBalancesFixture.h"
#include "platform/testing/LockedWrites.h"

namespace qm::accounts::testing {

void OpeningBalancesTest::account(const QString& code, const QString& name, bool detail, const QString& direction,
                                  const QStringList& flags, int classId)
{
    // The account is inserted first because each flag is then set by an UPDATE on its row. The
    // flag name goes into the SQL text as a column, so it must be a column of Category.
    TestAccount a(code, name, detail, classId);
    a.surDir = direction;
    addAccount(a);
    for (const QString& flag : flags)
        qm::testing::locked(db()).execute(QStringLiteral("UPDATE Category SET %1 = 1 WHERE Code = ?").arg(flag), {code});
}

// A plain INSERT that does not look for an existing row, so it cannot be used to change a balance
// already put. The bound values must keep the order of the column list.
void OpeningBalancesTest::put(const QString& code, int month, const BalanceValues& v, const QString& fztype, const QString& id)
{
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO CateQCSurplus (Code, JZMonth, fztype, IDNumber, DebitSum, CreditSum, Surplus, "
                       "QuantityDebit, QuantityCredit, QuantitySurplus) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {code, month, fztype, id, v.debit.toDouble(), v.credit.toDouble(), v.surplus.toDouble(), v.quantityDebit.toDouble(),
         v.quantityCredit.toDouble(), v.quantitySurplus.toDouble()});
}

// Empty when no row exists, which is different from a row full of zeros. The month is not part of
// the search.
std::optional<BalanceValues> OpeningBalancesTest::row(const QString& code, const QString& fztype, const QString& id)
{
    const db::RowSet rs = db().query(QStringLiteral("SELECT * FROM CateQCSurplus WHERE Code = ? AND fztype = ? AND IDNumber = ?"),
                                     {code, fztype, id});
    if (rs.recordCount() == 0)
        return std::nullopt;
    return BalanceValues::of(rs);
}

} // namespace qm::accounts::testing

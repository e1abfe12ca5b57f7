/*
 * Sums the stored opening balances with SQL and judges them in three ways, giving each verdict as
 * a line of text with a pass flag. The direction and identity checks read first-level own rows
 * only, so that sub-accounts are not counted again through their parents. The profit-and-loss
 * check reads rows of every level. figures() returns the same kinds of sums without a verdict and
 * can take them back to the start of the year. Nothing is written, and each call queries afresh.
 */
#include "accounts/opening/OpeningTrialBalance.h"

#include "accounts/common/AccountCode.h"
#include "core/StoredAmount.h"
#include "platform/db/Connection.h"

namespace qm::accounts {

namespace {

// Begins at FROM and ends inside the WHERE, so callers put a select list ending in a space before
// it and a GROUP BY starting with one after it. No month is named: own rows of whatever month are
// summed.
const QString kFirstLevelOwnRows = QStringLiteral("FROM Category JOIN CateQCSurplus ON Category.Code = CateQCSurplus.Code "
                                                  "WHERE CateQCSurplus.fztype = 'Default' AND length(CateQCSurplus.Code) = %1")
                                       .arg(AccountCode::kFirstLevelLength);

// An exact SQL sum to the fen (each value's halves to even, as the checks have always rounded).
core::Money cents(const db::RowSet& rs)
{
    // Reads the column by its alias, so each query must name its sum Surplus.
    return core::summedAmount(rs, QStringLiteral("Surplus"));
}

QString shown(core::Money value)
{
    return value.plainText();
}

const QString kTrialBalanceAsStored = QStringLiteral("CateQCSurplus.Surplus");
// Takes the movement back out of the balance. For a debit account with balance 500, debits 300 and
// credits 100 the start is 500 - (300 - 100) = 300. For a credit account the movement is credits
// less debits; any direction other than 借 takes that branch.
const QString kTrialBalanceAtYearStart = QStringLiteral(
    "CateQCSurplus.Surplus - (CASE WHEN rtrim(Category.SurDir) = '借' THEN CateQCSurplus.DebitSum - CateQCSurplus.CreditSum "
    "ELSE CateQCSurplus.CreditSum - CateQCSurplus.DebitSum END)");

} // namespace

TrialFigures OpeningTrialBalance::figures(TrialAsAt asAt)
{
    const QString balance = asAt == TrialAsAt::OpeningMonth ? kTrialBalanceAsStored : kTrialBalanceAtYearStart;
    TrialFigures f;
    // Each group is one pair of class and direction, so the loop adds up a handful of sums rather
    // than single accounts.
    for (db::RowSet rs = m_connection.query(QStringLiteral("SELECT %1 AS Surplus, Category.Type, Category.SurDir ")
                                                .arg(core::exactSum(m_connection.engine(), balance))
                                            + kFirstLevelOwnRows + QStringLiteral(" GROUP BY Category.Type, Category.SurDir"));
         !rs.eof(); rs.moveNext()) {
        const core::Money s = cents(rs);
        const QString direction = rs.text(QStringLiteral("SurDir")).trimmed();
        const bool debit = direction == QStringLiteral("借");
        const bool credit = direction == QStringLiteral("贷");
        if (debit)
            f.debit += s;
        if (credit)
            f.credit += s;
        // A balance on the side opposite to its class counts as negative: assets of 100 on the
        // debit side and 40 on the credit side give 60. A direction that is neither side adds
        // nothing.
        switch (rs.text(QStringLiteral("Type")).trimmed().toInt()) {
        case 1: f.assets += debit ? s : (credit ? -s : core::Money()); break;
        case 2: f.liabilities += credit ? s : (debit ? -s : core::Money()); break;
        case 3: f.equity += credit ? s : (debit ? -s : core::Money()); break;
        default: break;
        }
    }
    // Absolute values are summed so that 50 and -50 give 100 instead of hiding each other. A
    // parent's row and the rows below it both count, so this tells whether something is there, not
    // how much the accounts hold in total.
    const db::RowSet rs =
        m_connection.query(QStringLiteral("SELECT %1 AS Surplus FROM Category JOIN CateQCSurplus "
                                          "ON Category.Code = CateQCSurplus.Code WHERE Category.Type = 4 OR Category.Type = 5")
                               .arg(core::exactSum(m_connection.engine(), QStringLiteral("abs(%1)").arg(balance))));
    f.costAndProfit = rs.recordCount() > 0 ? cents(rs) : core::Money();
    return f;
}

TrialCheck OpeningTrialBalance::directionCheck()
{
    // Both start at zero, so a direction without rows compares as zero, and an empty table passes.
    core::Money debit;
    core::Money credit;
    for (db::RowSet rs =
             m_connection.query(QStringLiteral("SELECT %1 AS Surplus, Category.SurDir ")
                                    .arg(core::exactSum(m_connection.engine(), QStringLiteral("CateQCSurplus.Surplus")))
                                + kFirstLevelOwnRows + QStringLiteral(" GROUP BY Category.SurDir"));
         !rs.eof(); rs.moveNext()) {
        const QString direction = rs.text(QStringLiteral("SurDir")).trimmed();
        if (direction == QStringLiteral("借"))
            debit = cents(rs);
        else if (direction == QStringLiteral("贷"))
            credit = cents(rs);
    }
    // The sums are compared exactly, without tolerance: 1000 against 980 fails with a difference
    // of 20, and the difference is negative when the credit side is larger.
    if (debit == credit)
        return {QStringLiteral("1、余额方向检查： √ 借(%1) ＝ 贷(%2)").arg(shown(debit), shown(credit)), true};
    return {
        QStringLiteral("1、余额方向检查： × 借(%1) ≠ 贷(%2)  相差(%3)").arg(shown(debit), shown(credit), shown(debit - credit)),
        false};
}

TrialCheck OpeningTrialBalance::identityCheck()
{
    core::Money assets;
    core::Money liabilities;
    core::Money equity;
    // Grouping by class and direction lets the sign be chosen per group, by the same rule as in
    // figures().
    for (db::RowSet rs =
             m_connection.query(QStringLiteral("SELECT %1 AS Surplus, Category.Type, Category.SurDir ")
                                    .arg(core::exactSum(m_connection.engine(), QStringLiteral("CateQCSurplus.Surplus")))
                                + kFirstLevelOwnRows + QStringLiteral(" GROUP BY Category.Type, Category.SurDir"));
         !rs.eof(); rs.moveNext()) {
        const core::Money s = cents(rs);
        const bool debit = rs.text(QStringLiteral("SurDir")).trimmed() == QStringLiteral("借");
        const bool credit = rs.text(QStringLiteral("SurDir")).trimmed() == QStringLiteral("贷");
        switch (rs.integer(QStringLiteral("Type"))) {
        case 1: assets += debit ? s : (credit ? -s : core::Money()); break;
        case 2: liabilities += credit ? s : (debit ? -s : core::Money()); break;
        case 3: equity += credit ? s : (debit ? -s : core::Money()); break;
        default: break;
        }
    }
    // Assets of 100 pass against liabilities of 60 and equity of 40. With equity of 30 the check
    // fails and shows 10, the assets less both others.
    if (assets == liabilities + equity)
        return {QStringLiteral("2、恒等式检查：   √ 资产(%1) ＝ 负债(%2) ＋ 权益(%3)")
                    .arg(shown(assets), shown(liabilities), shown(equity)),
                true};
    return {QStringLiteral("2、恒等式检查：   × 资产(%1) ≠ 负债(%2) ＋ 权益(%3)  相差(%4)")
                .arg(shown(assets), shown(liabilities), shown(equity), shown(assets - liabilities - equity)),
            false};
}

TrialCheck OpeningTrialBalance::profitAndLossCheck()
{
    // Without abs() a balance of 50 on one account and -50 on another would cancel and pass.
    const db::RowSet rs =
        m_connection.query(QStringLiteral("SELECT %1 AS Surplus FROM Category JOIN CateQCSurplus "
                                          "ON Category.Code = CateQCSurplus.Code WHERE Category.Type = 4 OR Category.Type = 5")
                               .arg(core::exactSum(m_connection.engine(), QStringLiteral("abs(CateQCSurplus.Surplus)"))));
    const core::Money sum = rs.recordCount() > 0 ? cents(rs) : core::Money();
    // The sum shown can exceed the balances typed in, as parent and combination rows are in it
    // too.
    if (!sum.isZero())
        return {QStringLiteral("3、损益科目有值： ×  绝对值之和值为（%1)").arg(shown(sum)), false};
    return {QStringLiteral("3、损益科目为零： √ "), true};
}

} // namespace qm::accounts

/*
 * Rolls up the opening balances and then compares them, collecting a line of text for each
 * comparison that fails instead of stopping at the first. The roll-up has to come first, since the
 * figures are read after it.
 */
#include "closing/period/OpeningChecks.h"

#include "accounts/opening/OpeningRollUp.h"
#include "accounts/opening/OpeningTrialBalance.h"

namespace qm::closing {

OpeningCheckOutcome OpeningChecks::run(int month)
{
    accounts::OpeningRollUp(m_connection).runBeforeOpening(month);
    accounts::OpeningTrialBalance trial(m_connection);
    OpeningCheckOutcome out;

    const accounts::TrialFigures opening = trial.figures(accounts::TrialAsAt::OpeningMonth);
    if (opening.debit != opening.credit)
        out.findings +=
            QStringLiteral("余额方向平衡检查 × 借(%1) ≠ 贷(%2)  相差(%3)\n")
                .arg(opening.debit.plainText(), opening.credit.plainText(), (opening.debit - opening.credit).plainText());
    out.assets = opening.assets;
    out.liabilities = opening.liabilities;
    out.equity = opening.equity;
    // With assets 100, liabilities 60 and equity 30 this is false and the finding reports a
    // difference of 10.
    out.equal = opening.assets == opening.liabilities + opening.equity;
    if (!out.equal)
        out.findings += QStringLiteral("期末余额恒等式不平! 相差(%1)\n")
                            .arg((opening.assets - opening.liabilities - opening.equity).plainText());
    if (!opening.costAndProfit.isZero())
        out.findings += QStringLiteral("期末成本、损益余额为零: ×  绝对值之和为(%1) \n").arg(opening.costAndProfit.plainText());
    // The start-of-year amounts stay unset for January. A month of 0 does not stop here and goes
    // through the second round as well.
    if (month == 1)
        return out;

    const accounts::TrialFigures year = trial.figures(accounts::TrialAsAt::StartOfYear);
    out.yearAssets = year.assets;
    out.yearLiabilities = year.liabilities;
    out.yearEquity = year.equity;
    // Replaces the first result, but an earlier failure still stands in findings, so passed()
    // stays false.
    out.equal = year.assets == year.liabilities + year.equity;
    if (!out.equal)
        out.findings +=
            QStringLiteral("年初余额恒等式不平! 相差(%1)\n").arg((year.assets - year.liabilities - year.equity).plainText());
    if (!year.costAndProfit.isZero())
        out.findings += QStringLiteral("年初成本、损益余额为零: ×  绝对值之和值为(%1)\n").arg(year.costAndProfit.plainText());
    return out;
}

} // namespace qm::closing

#include "accounts/opening/OpeningTrialBalance.h"

#include "accounts/common/AccountCode.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "platform/db/Connection.h"

namespace qm::accounts {

namespace {

const QString kFirstLevelOwnRows = QStringLiteral(
    "FROM Category JOIN CateQCSurplus ON Category.Code = CateQCSurplus.Code "
    "WHERE CateQCSurplus.fztype = 'Default' AND length(CateQCSurplus.Code) = %1")
                                       .arg(AccountCode::kFirstLevelLength);

double cents(double value)
{
    return core::roundHalfEven(value, 2);
}

QString shown(double value)
{
    return core::plainNumberText(cents(value));
}

} // namespace

TrialCheck OpeningTrialBalance::directionCheck()
{
    double debit = 0;
    double credit = 0;
    for (db::RowSet rs = m_connection.query(QStringLiteral("SELECT SUM(CateQCSurplus.Surplus) AS Surplus, "
                                                           "Category.SurDir ") +
                                            kFirstLevelOwnRows + QStringLiteral(" GROUP BY Category.SurDir"));
         !rs.eof(); rs.moveNext()) {
        const QString direction = rs.text(QStringLiteral("SurDir")).trimmed();
        if (direction == QStringLiteral("借"))
            debit = cents(rs.number(QStringLiteral("Surplus")));
        else if (direction == QStringLiteral("贷"))
            credit = cents(rs.number(QStringLiteral("Surplus")));
    }
    if (debit == credit)
        return {QStringLiteral("1、余额方向检查： √ 借(%1) ＝ 贷(%2)").arg(shown(debit), shown(credit)), true};
    return {QStringLiteral("1、余额方向检查： × 借(%1) ≠ 贷(%2)  相差(%3)").arg(shown(debit), shown(credit), shown(debit - credit)),
            false};
}

TrialCheck OpeningTrialBalance::identityCheck()
{
    double assets = 0;
    double liabilities = 0;
    double equity = 0;
    for (db::RowSet rs = m_connection.query(QStringLiteral("SELECT SUM(CateQCSurplus.Surplus) AS Surplus, Category.Type, "
                                                           "Category.SurDir ") +
                                            kFirstLevelOwnRows + QStringLiteral(" GROUP BY Category.Type, Category.SurDir"));
         !rs.eof(); rs.moveNext()) {
        const double s = cents(rs.number(QStringLiteral("Surplus")));
        const bool debit = rs.text(QStringLiteral("SurDir")).trimmed() == QStringLiteral("借");
        const bool credit = rs.text(QStringLiteral("SurDir")).trimmed() == QStringLiteral("贷");
        switch (rs.integer(QStringLiteral("Type"))) {
        case 1:
            assets += debit ? s : (credit ? -s : 0);
            break;
        case 2:
            liabilities += credit ? s : (debit ? -s : 0);
            break;
        case 3:
            equity += credit ? s : (debit ? -s : 0);
            break;
        default:
            break;
        }
    }
    if (cents(assets) == cents(liabilities + equity))
        return {QStringLiteral("2、恒等式检查：   √ 资产(%1) ＝ 负债(%2) ＋ 权益(%3)")
                    .arg(shown(assets), shown(liabilities), shown(equity)),
                true};
    return {QStringLiteral("2、恒等式检查：   × 资产(%1) ≠ 负债(%2) ＋ 权益(%3)  相差(%4)")
                .arg(shown(assets), shown(liabilities), shown(equity), shown(assets - liabilities - equity)),
            false};
}

TrialCheck OpeningTrialBalance::profitAndLossCheck()
{
    const db::RowSet rs = m_connection.query(
        QStringLiteral("SELECT sum(abs(CateQCSurplus.Surplus)) AS Surplus FROM Category JOIN CateQCSurplus "
                       "ON Category.Code = CateQCSurplus.Code WHERE Category.Type = 4 OR Category.Type = 5"));
    const double sum = rs.recordCount() > 0 ? rs.number(QStringLiteral("Surplus")) : 0;
    if (sum != 0)
        return {QStringLiteral("3、损益科目有值： ×  绝对值之和值为（%1)").arg(shown(sum)), false};
    return {QStringLiteral("3、损益科目为零： √ "), true};
}

} // namespace qm::accounts

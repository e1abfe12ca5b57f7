/*
 * Builds the account set and the rows that the period tests start from. Set-up lays the chart over
 * the base desk set, after which a test enters opening balances and vouchers and then marks a
 * month posted. The marks are an update of stored vouchers, so the vouchers must be entered first.
 */
#include "closing/tests/PeriodFixture.h"
#include "platform/testing/LockedWrites.h"

#include "books/BookProcedures.h"
#include "closing/ClosingProcedures.h"

namespace qm::closing::testing {

void PeriodTest::SetUp()
{
    DeskWindowTest::SetUp();
    books::registerBookProcedures();
    registerClosingProcedures();
    const struct {
        const char* code;
        const char* name;
        const char* direction;
    } chart[] = {{"1602", "累计折旧", "贷"}, {"2001", "短期借款", "贷"}, {"3001", "实收资本", "贷"},
                 {"3103", "本年利润", "贷"}, {"4101", "生产成本", "借"}, {"5101", "其他业务收入", "贷"}};
    for (const auto& a : chart) {
        addAccount({QString::fromUtf8(a.code), QString::fromUtf8(a.name)});
        qm::testing::locked(db()).execute(QStringLiteral("UPDATE Category SET SurDir = ? WHERE Code = ?"),
                                          {QString::fromUtf8(a.direction), QString::fromUtf8(a.code)});
    }
    // None of these three codes is in the chart above, so the update reaches only rows that the
    // base set-up has left in Category.
    qm::testing::locked(db()).execute(
        QStringLiteral("UPDATE Category SET SurDir = '借' WHERE Code IN ('1001', '1002', '1002-01')"));
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE Category SET XMHS_ID = 1 WHERE Code IN ('4101', '5101')"));
}

void PeriodTest::opening(const QString& code, double surplus, int month, const QString& fzType, const QString& idNumber)
{
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO CateQCSurplus (Code, JZMonth, fztype, IDNumber, Surplus) VALUES (?, ?, ?, ?, ?)"),
        {code, month, fzType, idNumber, surplus});
}

void PeriodTest::voucher(const QDate& date, int cerId, const QString& debitCode, const QString& creditCode, double amount,
                         const QVariantMap& more)
{
    // The counter is not reset by clearVouchers, so numbers start at 101 and stay unique within a
    // test.
    addVoucher(++m_nextAutoNum, cerId, date,
               {{debitCode, QStringLiteral("借方"), amount, 0, more}, {creditCode, QStringLiteral("贷方"), 0, amount}});
}

void PeriodTest::clearVouchers()
{
    // The period row and the opening balances stay, so a table test sets the period anew for each
    // row.
    for (const char* table : {"CerCheck", "ZhongZhang", "CerDetail", "CerGather"})
        qm::testing::locked(db()).execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
}

void PeriodTest::markPosted(int year, int month)
{
    const QDate first(year, month, 1);
    // The range is half open: March 2024 takes dates from 2024-03-01 up to but not including
    // 2024-04-01, and December ends at 1 January of the next year.
    qm::testing::locked(db()).execute(
        QStringLiteral("UPDATE CerGather SET JiZhangFlag = 1, JiZhang = '[001]张三', JiZZFlag = 1, JiZZ = '[001]张三' "
                       "WHERE CerDate >= ? AND CerDate < ?"),
        {first, first.addMonths(1)});
    // Each call adds one row, dated the last day of the month, so tests can count posted months by
    // rows.
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO ZhongZhang (JiZhangRQ, Summary, ClassCate, Debit, Credit) VALUES (?, ?, ?, ?, ?)"),
        {first.addMonths(1).addDays(-1), QStringLiteral("汇总"), QStringLiteral("1001"), 1, 0});
    addCheckRow(month, true, true, QStringLiteral("%1.%2").arg(year).arg(month));
}

} // namespace qm::closing::testing

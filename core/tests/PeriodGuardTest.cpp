// The period control every writer asks: the judgement by month number with each writer's
// messages, and the row read on both engines.

#include "core/PeriodGuard.h"
#include "platform/testing/LockedWrites.h"

#include "platform/testing/DbTest.h"
#include "schema/Schema.h"

#include <gtest/gtest.h>

namespace qm::core {
namespace {

struct JudgeCase {
    const char* name;
    PeriodRow row;
    int month;
    const char16_t* refusal; // nullptr: open
};

PeriodRow opened(int openingMonth, std::optional<int> lastClosed)
{
    return {true, QDate(2024, 1, 1), openingMonth, lastClosed};
}

TEST(PeriodGuard, MonthsOpenAfterTheLastClosedOrFromTheOpeningMonth)
{
    const JudgeCase cases[] = {
        {"NoRow", {}, 3, u"建帐参数不正确,请确认是否已经正确建账!"},
        {"MonthChosenNotOpened", {true, QDate(), 3, std::nullopt}, 3, u"建帐参数不正确,请确认是否已经正确建账!"},
        {"BeforeOpeningMonth", opened(4, std::nullopt), 3, u"凭证日期不能小于建账月份!"},
        {"OpeningMonth", opened(4, std::nullopt), 4, nullptr},
        {"ClosedMonth", opened(1, 3), 3, u"3 月份已经结帐!"},
        {"ClosedIgnoresOpeningMonth", opened(6, 3), 4, nullptr},
        {"YearClosed", opened(1, 12), 12, u"12 月份已经结帐!"},
        {"PreviousYearCopy", opened(1, 13), 12, u"12 月份已经结帐!"},
    };
    for (const JudgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QString> r = PeriodGuard::judge(c.row, c.month, PeriodMessages::vouchers());
        EXPECT_EQ(r.value_or(QString()), c.refusal ? QString::fromUtf16(c.refusal) : QString());
    }
    EXPECT_EQ(PeriodGuard::judge(opened(4, std::nullopt), 3, PeriodMessages::documents()),
              QStringLiteral("单据日期不能早于建账月份!"));
    EXPECT_EQ(PeriodGuard::judge(opened(4, std::nullopt), 3, PeriodMessages::statisticalSheets()),
              QStringLiteral("报表日期不能早于建账月份!"));
    EXPECT_EQ(opened(4, std::nullopt).monthToClose(), 4);
    EXPECT_EQ(opened(4, 7).monthToClose(), 8);
}

class PeriodGuardDbTest : public qm::testing::DbTest {};

TEST_P(PeriodGuardDbTest, ReadsTheFirstRowWithItsNulls)
{
    db::Connection& c = account();
    PeriodGuard guard(c);
    // A new set comes with its row; a set whose row is gone reads as having none.
    EXPECT_TRUE(guard.read().exists);
    qm::testing::locked(c).execute(QStringLiteral("DELETE FROM JZOption"));
    EXPECT_FALSE(guard.read().exists);
    qm::testing::locked(c).execute(
        QStringLiteral("INSERT INTO JZOption (JianZhang, JianZhangM, JieZhangM) VALUES (NULL, 2, NULL)"));
    PeriodRow row = guard.read();
    EXPECT_TRUE(row.exists);
    EXPECT_FALSE(row.opened());
    EXPECT_EQ(row.JianZhangM, 2);
    EXPECT_FALSE(row.JieZhangM);
    qm::testing::locked(c).execute(QStringLiteral("UPDATE JZOption SET JianZhang = ?, JieZhangM = 5"), {QDate(2024, 2, 1)});
    row = guard.read();
    EXPECT_EQ(row.JianZhang, QDate(2024, 2, 1));
    EXPECT_EQ(row.JieZhangM, 5);
    EXPECT_EQ(guard.refusal(QDate(2024, 5, 31), PeriodMessages::vouchers()), QStringLiteral("5 月份已经结帐!"));
    EXPECT_FALSE(guard.refusal(QDate(2024, 6, 1), PeriodMessages::vouchers()));
}

QM_INSTANTIATE_ENGINES(PeriodGuardDbTest);

} // namespace
} // namespace qm::core

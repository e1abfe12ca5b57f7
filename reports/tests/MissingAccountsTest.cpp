#include "reports/generate/MissingAccounts.h"

#include "platform/db/Connection.h"
#include "platform/testing/LockedWrites.h"
#include "reports/tests/ReportsFixture.h"

namespace qm::reports {
namespace {

using testing::ReportsTest;

class MissingAccountsTest : public ReportsTest {};

// A template written for another chart: the accounts it names that the set lacks come back with
// their cells, each once, in the order of the sheet; the set's own and patterns do not.
TEST_P(MissingAccountsTest, TheAccountsTheSetLacksWithTheirCells)
{
    qm::testing::locked(account()).execute(QStringLiteral("INSERT INTO Category (Code, CodeXH, Name, PathName, SurDir, wldw) "
                                                          "VALUES ('1001', '0001', '库存现金', '库存现金', '借', 0)"));
    const QVector<QStringList> cells{
        {QStringLiteral("库存现金"), QStringLiteral(R"(:QM("1001","月","借","金额"))")},
        {QStringLiteral("收入"), QStringLiteral(R"(:QJ("6001","月","月","贷","金额"))"),
         QStringLiteral(R"(:lj( "6001","月","贷","金额"))")},
        {QStringLiteral("成本"), QStringLiteral(R"(:QJ("6401","月","月","借","金额")-QC("6001","月","贷","金额"))")},
        {QStringLiteral("结转"), QStringLiteral(R"(:QM("5001*","月","贷","金额"))"), QStringLiteral("6001")},
    };
    const QVector<MissingAccount> missing = MissingAccounts::of(account(), cells);
    EXPECT_EQ(missing, (QVector<MissingAccount>{{QStringLiteral("6001"), {"B2", "C2", "B3"}}, {QStringLiteral("6401"), {"B3"}}}));
    EXPECT_EQ(MissingAccounts::message(QStringLiteral("利润表"), missing),
              QStringLiteral("报表<利润表>的公式中有账套里不存在的科目，取数为 0：6001（B2、C2、B3）；6401（B3）。"));
    EXPECT_TRUE(MissingAccounts::of(account(), {{QStringLiteral(R"(:QM("1001","月","借","金额"))")}}).isEmpty());
}

QM_INSTANTIATE_ENGINES(MissingAccountsTest);

} // namespace
} // namespace qm::reports

#include "accounts/dimensions/ClSBMHS.h"
#include "platform/testing/LockedWrites.h"
#include "accounts/dimensions/ClSXJLL.h"
#include "accounts/partners/clsWLDW.h"
#include "accounts/tests/AccountsFixture.h"

using namespace qm::accounts;
using qm::accounts::testing::AccountsTest;

namespace {

class ItemCursorsTest : public AccountsTest {
protected:
    void SetUp() override
    {
        AccountsTest::SetUp();
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO BMHS_ID (ID, PreItem, Name) VALUES (3, NULL, '财务部'), "
                                                         "(5, 3, '出纳'), (8, NULL, '财务部')"));
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO cashItemName (cashItemID, cashItemName) VALUES (1, '经营活动')"));
        qm::testing::locked(db()).execute(
            QStringLiteral("INSERT INTO cashrunoffName (cashRunoffID, cashItemID, cashRunoffName, direction) "
                           "VALUES (11, 1, '销售商品收到的现金', 0), (12, 1, '购买商品支付的现金', 1)"));
    }
};

} // namespace

TEST_P(ItemCursorsTest, DepartmentsByIdByNameAndAll)
{
    ClSBMHS c(db());
    EXPECT_TRUE(c.Bof());
    EXPECT_TRUE(c.Eof());

    ASSERT_TRUE(c.GetAtIt(5));
    EXPECT_EQ(c.ID, 5);
    EXPECT_EQ(c.MingCheng, QStringLiteral("出纳"));

    // A shared name: the first row, the others follow.
    ASSERT_TRUE(c.GetAtItName(QStringLiteral("财务部")));
    EXPECT_EQ(c.ID, 3);
    c.MoveNext();
    EXPECT_EQ(c.ID, 8);
    c.MoveNext();
    EXPECT_TRUE(c.Eof());
    EXPECT_EQ(c.ID, 8) << "a move past the end keeps the last row";

    // ID 0 walks every department.
    ASSERT_TRUE(c.GetAtIt(0));
    QList<int> ids;
    for (; !c.Eof(); c.MoveNext())
        ids << c.ID;
    EXPECT_EQ(ids, (QList<int>{3, 5, 8}));

    EXPECT_FALSE(c.GetAtIt(99));
    EXPECT_EQ(c.ID, 0);
    EXPECT_EQ(c.MingCheng, QString());
    EXPECT_TRUE(c.Bof());
    EXPECT_TRUE(c.Eof());
}

TEST_P(ItemCursorsTest, CashFlowNamesAndPartners)
{
    ClSXJLL cash(db());
    ASSERT_TRUE(cash.GetAtIt(0));
    EXPECT_EQ(cash.ID, 11);
    cash.MoveLast();
    EXPECT_EQ(cash.MingCheng, QStringLiteral("购买商品支付的现金"));
    ASSERT_TRUE(cash.GetAtItName(QStringLiteral("销售商品收到的现金")));
    EXPECT_EQ(cash.ID, 11);
    EXPECT_FALSE(cash.GetAtItName(QStringLiteral("销售商品")));

    addPartner(7, QStringLiteral("华东公司"), QStringLiteral("HDGS"));
    clsWLDW partner(db());
    EXPECT_FALSE(partner.GetAtIt(0)) << "ID 0 looks for partner 0";
    ASSERT_TRUE(partner.GetAtItName(QStringLiteral("华东公司")));
    EXPECT_EQ(partner.ID, 7);
    EXPECT_EQ(partner.ZJM, QStringLiteral("HDGS"));
    // Names are values, never SQL.
    EXPECT_FALSE(partner.GetAtItName(QStringLiteral("x' OR '1'='1")));
    EXPECT_TRUE(partner.GetAtIt(7));
    EXPECT_EQ(partner.MingCheng, QStringLiteral("华东公司"));
}

QM_INSTANTIATE_ENGINES(ItemCursorsTest);

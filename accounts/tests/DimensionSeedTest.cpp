#include "accounts/dimensions/DimensionSeed.h"
#include "accounts/tests/AccountsFixture.h"
#include "platform/db/DbError.h"
#include "schema/DimensionRegistry.h"

using namespace qm::accounts;
using qm::accounts::testing::AccountsTest;
using qm::accounts::testing::collect;

namespace {

class DimensionSeedTest : public AccountsTest {};

} // namespace

TEST_P(DimensionSeedTest, StandardDimensionsOnceWithTheirTablesAndColumns)
{
    installStandardDimensions(db());
    installStandardDimensions(db());
    qm::schema::DimensionRegistry registry(db());
    EXPECT_EQ(collect(registry.dimensions(), &qm::schema::Dimension::field), (QStringList{"BMHS_ID"}));
    EXPECT_EQ(collect(registry.dimensions(), &qm::schema::Dimension::name), (QStringList{"部门核算"}));
    for (const char* table : {"Category", "CerDetail", "AutoCerChild"})
        EXPECT_TRUE(db().columnExists(QString::fromLatin1(table), QStringLiteral("BMHS_ID"))) << table;
    EXPECT_THROW(registry.createDimension(QStringLiteral("仓库"), QStringLiteral("DBck_ID")), qm::db::DbError)
        << "warehouses are a built-in dimension with columns of their own";
}

// GRHS_ID is the coal kinds list of the coal documents, not a dimension.
TEST_P(DimensionSeedTest, CoalKindsAreAListOfTheirOwn)
{
    addAccount("1001", "库存现金", "KCXJ");
    addDemoDimensions(db());
    EXPECT_FALSE(qm::schema::DimensionRegistry(db()).itemTable(QStringLiteral("GRHS_ID"))) << "no dimension of that name";
    EXPECT_FALSE(db().columnExists(QStringLiteral("Category"), QStringLiteral("GRHS_ID")));
    db().execute(QStringLiteral("INSERT INTO GRHS_ID (ID, NAME) VALUES (1, '原煤')"));
    EXPECT_EQ(text(QStringLiteral("SELECT NAME FROM GRHS_ID WHERE ID = 1")), QStringLiteral("原煤"));
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM GRHS_ID")), 1) << "the demo seeds no coal kinds";
}

TEST_P(DimensionSeedTest, DemoItemsForEveryWindow)
{
    addAccount("1001", "库存现金", "KCXJ");
    addAccount("5001", "生产成本", "SCCB");
    addDemoDimensions(db());
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM BMHS_ID WHERE PreItem = 3")), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM XMHS_ID")), 3);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM ItemCate WHERE ItemID = 1 AND CateCode = '5001'")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT Lock FROM XMHS_ID WHERE ID = 1")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM cashrunoffName")), 5);
    EXPECT_EQ(count(QStringLiteral("SELECT cashrun_ID FROM Category WHERE Code = '1001'")), 1);
    EXPECT_EQ(text(QStringLiteral("SELECT ZJM FROM XMHS_ID WHERE ID = 3")), QStringLiteral("CFGZ"));
}

QM_INSTANTIATE_ENGINES(DimensionSeedTest);

/*
 * Installs the standard dimensions into a database and checks through DimensionRegistry what was
 * registered, which columns were added and which field stays reserved.
 */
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
    // The second call must find the dimension in place and neither fail nor register it twice.
    installStandardDimensions(db());
    qm::schema::DimensionRegistry registry(db());
    EXPECT_EQ(collect(registry.dimensions(), &qm::schema::Dimension::field), (QStringList{"BMHS_ID"}));
    EXPECT_EQ(collect(registry.dimensions(), &qm::schema::Dimension::name), (QStringList{"部门核算"}));
    // A row in the registry is not enough: the tables that carry the dimension need its column as
    // well.
    for (const char* table : {"Category", "CerDetail", "AutoCerChild"})
        EXPECT_TRUE(db().columnExists(QString::fromLatin1(table), QStringLiteral("BMHS_ID"))) << table;
    EXPECT_THROW(registry.createDimension(QStringLiteral("仓库"), QStringLiteral("DBck_ID")), qm::db::DbError)
        << "warehouses are a built-in dimension with columns of their own";
}

QM_INSTANTIATE_ENGINES(DimensionSeedTest);

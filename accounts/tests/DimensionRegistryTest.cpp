#include "accounts/CategoryColumns.h"
#include "accounts/DimensionRegistry.h"
#include "accounts/tests/AccountsFixture.h"

using namespace qm::accounts;
using qm::accounts::testing::AccountsTest;
using qm::accounts::testing::collect;

namespace {
class DimensionRegistryTest : public AccountsTest {};
} // namespace

TEST_P(DimensionRegistryTest, DimensionsInTheOrderOfTheirCreationAndOnlyPlainIdentifiers)
{
    addDimension(QStringLiteral("FZ_Region"), QStringLiteral(" 地区 "));
    addDimension(QStringLiteral("BMHS_ID"), QStringLiteral("部门"));
    db().execute(QStringLiteral("INSERT INTO FZHS (Name, Field) VALUES ('坏', 'x; DROP TABLE Category')"));
    db().execute(QStringLiteral("INSERT INTO FZBZ (Name, Field) VALUES ('产品分组', 'FZ_Product')"));

    DimensionRegistry registry(db());
    EXPECT_EQ(collect(registry.dimensions(), &Dimension::field), (QStringList{"FZ_Region", "BMHS_ID"}));
    EXPECT_EQ(registry.dimensions().at(0).name, QStringLiteral("地区"));
    EXPECT_EQ(registry.itemTable(QStringLiteral("fz_region")), QStringLiteral("FZ_Region"));
    EXPECT_EQ(registry.itemTable(QStringLiteral("FZ_PRODUCT")), QStringLiteral("FZ_Product"));
    EXPECT_EQ(registry.itemTable(QStringLiteral("bblb_fz")), QStringLiteral("BBLB_FZ"));
    EXPECT_FALSE(registry.itemTable(QStringLiteral("x; DROP TABLE Category")));
    EXPECT_FALSE(registry.itemTable(QStringLiteral("Category")));

    const QVector<Dimension> dims = registry.dimensions();
    EXPECT_EQ(CategoryColumns::find(QStringLiteral("fz_region"), dims)->kind, CategoryColumn::Flag);
    EXPECT_EQ(CategoryColumns::find(QStringLiteral("pathname"), dims)->name, QStringLiteral("PathName"));
    EXPECT_FALSE(CategoryColumns::find(QStringLiteral("FZ_Product"), dims));
}

QM_INSTANTIATE_ENGINES(DimensionRegistryTest);

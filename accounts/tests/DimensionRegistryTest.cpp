/*
 * Exercises DimensionRegistry from both sides: reading the dimensions (table FZHS) and groupings
 * (table FZBZ) that are registered, and creating new ones with their tables and columns. The
 * registry keeps what it has read until reload(), so the tests insert their rows before its first
 * use unless that caching is the point. Names handed in are matched without regard to case and
 * come back in their registered spelling, ready to be quoted into SQL. CategoryColumns is tested
 * here too, because it takes the registry's dimension list as input.
 */
#include "accounts/chart/CategoryColumns.h"
#include "platform/testing/LockedWrites.h"
#include "accounts/tests/AccountsFixture.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlDialect.h"
#include "schema/DimensionRegistry.h"

using namespace qm::accounts;
using qm::accounts::testing::AccountsTest;
using qm::accounts::testing::collect;

namespace {
class DimensionRegistryTest : public AccountsTest {};
} // namespace

TEST_P(DimensionRegistryTest, DimensionsInTheOrderOfTheirCreationAndOnlyPlainIdentifiers)
{
    // The blanks around the name are deliberate: the registry is expected to return it trimmed.
    // FZ_Region also goes in before BMHS_ID, so a list sorted by field would fail the order check.
    addDimension(QStringLiteral("FZ_Region"), QStringLiteral(" 地区 "));
    addDimension(QStringLiteral("BMHS_ID"), QStringLiteral("部门"));
    // Inserted directly, this row skips the checks of createDimension, so the reading side has to
    // leave it out. Fields end up as table and column names in SQL text, where they can't be bound
    // as parameters.
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO FZHS (Name, Field) VALUES ('坏', 'x; DROP TABLE Category')"));
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO FZBZ (Name, Field) VALUES ('产品分组', 'FZ_Product')"));

    qm::schema::DimensionRegistry registry(db());
    EXPECT_EQ(collect(registry.dimensions(), &qm::schema::Dimension::field), (QStringList{"FZ_Region", "BMHS_ID"}));
    EXPECT_EQ(registry.dimensions().at(0).name, QStringLiteral("地区"));
    EXPECT_EQ(registry.itemTable(QStringLiteral("fz_region")), QStringLiteral("FZ_Region"));
    EXPECT_EQ(registry.itemTable(QStringLiteral("FZ_PRODUCT")), QStringLiteral("FZ_Product"));
    // BBLB_FZ resolves although this test registers no row for it.
    EXPECT_EQ(registry.itemTable(QStringLiteral("bblb_fz")), QStringLiteral("BBLB_FZ"));
    EXPECT_FALSE(registry.itemTable(QStringLiteral("x; DROP TABLE Category")));
    // Category is a real table but holds no dimension items, so existing in the database is not
    // enough to be accepted.
    EXPECT_FALSE(registry.itemTable(QStringLiteral("Category")));

    const QVector<qm::schema::Dimension> dims = registry.dimensions();
    // The dimension list decides the answer: fz_region is in it and becomes a Flag column,
    // PathName is found although it is no dimension, and the grouping FZ_Product is not found.
    EXPECT_EQ(CategoryColumns::find(QStringLiteral("fz_region"), dims)->kind, CategoryColumn::Flag);
    EXPECT_EQ(CategoryColumns::find(QStringLiteral("pathname"), dims)->name, QStringLiteral("PathName"));
    EXPECT_FALSE(CategoryColumns::find(QStringLiteral("FZ_Product"), dims));
}

TEST_P(DimensionRegistryTest, ReadsTheRegistryOnceUntilReloaded)
{
    addDimension(QStringLiteral("FZ_Region"), QStringLiteral("地区"));
    qm::schema::DimensionRegistry registry(db());
    // This first read fills the registry's list. Without it the row added next would be picked up
    // at once and the test would prove nothing about caching.
    ASSERT_EQ(registry.dimensions().size(), 1);
    addDimension(QStringLiteral("FZ_Later"), QStringLiteral("后加"));
    EXPECT_EQ(registry.dimensions().size(), 1);
    registry.reload();
    EXPECT_EQ(collect(registry.dimensions(), &qm::schema::Dimension::field), (QStringList{"FZ_Region", "FZ_Later"}));
}

TEST_P(DimensionRegistryTest, CreatingADimensionAddsItsItemTableAndExactlyItsColumns)
{
    const auto columnsOf = [&](const QString& table) {
        QStringList out;
        // The condition is false for every row, so the query returns just the field names. They
        // are lowered so that the comparison doesn't depend on the spelling an engine reports.
        const qm::db::RowSet rs = db().query(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(table));
        for (const QString& f : rs.fieldNames())
            out << f.toLower();
        return out;
    };
    // Both lists are taken before the dimension exists; comparing them plus one name with the
    // later lists shows that a single column was appended, at the end, and nothing else changed.
    const QStringList cerBefore = columnsOf(QStringLiteral("CerDetail"));
    const QStringList categoryBefore = columnsOf(QStringLiteral("Category"));

    qm::schema::DimensionRegistry registry(db());
    ASSERT_TRUE(registry.dimensions().isEmpty());
    registry.createDimension(QStringLiteral(" 地区 "), QStringLiteral("FZ_Region"));

    EXPECT_EQ(collect(registry.dimensions(), &qm::schema::Dimension::name), QStringList{"地区"});
    EXPECT_EQ(columnsOf(QStringLiteral("FZ_Region")), (QStringList{"id", "preitem", "name", "beizhu", "lock"}));
    EXPECT_EQ(columnsOf(QStringLiteral("CerDetail")), cerBefore + QStringList{"fz_region"});
    EXPECT_EQ(columnsOf(QStringLiteral("Category")), categoryBefore + QStringList{"fz_region"});
    // The implied columns may name tables that this database doesn't have; those are skipped.
    for (const qm::schema::ImpliedColumn& c : qm::schema::DimensionRegistry::impliedColumns(QStringLiteral("FZ_Region")))
        if (db().tableExists(c.table)) {
            EXPECT_TRUE(db().columnExists(c.table, c.column)) << c.table.toStdString() << '.' << c.column.toStdString();
        }
    // The pattern's %1 is filled with the registered spelling, so fz_region with "%1_dir" becomes
    // FZ_Region_dir before it is quoted for the engine.
    EXPECT_EQ(registry.quotedColumn(QStringLiteral("jxcPiaojuLX"), QStringLiteral("fz_region"), QStringLiteral("%1_dir")),
              qm::db::quoteIdentifier(db().engine(), QStringLiteral("FZ_Region_dir")));

    registry.createGrouping(QStringLiteral("产品分组"), QStringLiteral("FZ_Product"));
    EXPECT_TRUE(db().tableExists(QStringLiteral("FZ_Product")));
    // A grouping gets an item table like a dimension, but its columns go to the grouping carriers
    // and not to the voucher lines.
    EXPECT_FALSE(db().columnExists(QStringLiteral("CerDetail"), QStringLiteral("FZ_Product")));
    for (const qm::schema::DimensionColumn& c : qm::schema::DimensionColumns::groupingCarriers())
        EXPECT_TRUE(db().columnExists(c.table, c.pattern.arg(QStringLiteral("FZ_Product")))) << c.table.toStdString();
    EXPECT_EQ(registry.quotedItemTable(QStringLiteral("fz_product")),
              qm::db::quoteIdentifier(db().engine(), QStringLiteral("FZ_Product")));
}

TEST_P(DimensionRegistryTest, RefusesUnregisteredIdentifiersAndBadOrDuplicateFields)
{
    addDimension(QStringLiteral("FZ_Region"), QStringLiteral("地区"));
    qm::schema::DimensionRegistry registry(db());
    // itemTable answers an unknown name with an empty result, while the quoting methods throw, so
    // no unregistered name gets into a statement through them.
    EXPECT_THROW(registry.quotedItemTable(QStringLiteral("Category")), qm::db::DbError);
    // Summary does exist in CerDetail; it is refused because it is not a dimension's column.
    EXPECT_THROW(registry.quotedColumn(QStringLiteral("CerDetail"), QStringLiteral("Summary")), qm::db::DbError);
    EXPECT_THROW(registry.quotedColumn(QStringLiteral("Nowhere"), QStringLiteral("FZ_Region")), qm::db::DbError);

    // Four different reasons to refuse: a field that is no plain identifier, a field already
    // registered in another letter case, a field that is the name of an existing table, and a name
    // that is empty once trimmed.
    EXPECT_THROW(registry.createDimension(QStringLiteral("坏"), QStringLiteral("x; DROP TABLE Category")), qm::db::DbError);
    EXPECT_THROW(registry.createDimension(QStringLiteral("重复"), QStringLiteral("fz_region")), qm::db::DbError);
    EXPECT_THROW(registry.createDimension(QStringLiteral("已有表"), QStringLiteral("Category")), qm::db::DbError);
    EXPECT_THROW(registry.createDimension(QStringLiteral("  "), QStringLiteral("FZ_Blank")), qm::db::DbError);
    // The one row is FZ_Region from the start of the test, so the refused calls registered
    // nothing.
    EXPECT_EQ(count(QStringLiteral("SELECT count(*) FROM FZHS")), 1);
    EXPECT_FALSE(db().tableExists(QStringLiteral("FZ_Blank")));
}

QM_INSTANTIATE_ENGINES(DimensionRegistryTest);

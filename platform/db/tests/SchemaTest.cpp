#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/testing/DbTest.h"
#include "schema/DimensionColumns.h"
#include "schema/Schema.h"

using namespace qm::db;
using namespace qm::schema;
using qm::testing::DbTest;

namespace {
class SchemaTest : public DbTest {};
const QString kScripts = QStringLiteral(QM_TEST_SCRIPTS);
} // namespace

TEST_P(SchemaTest, ScriptsRunOnceInOrderAndOnlyOnTheirEngine)
{
    const qsizetype before = Schema::applied(account()).size();   // the account-set schema's own
    Schema::applyFolder(account(), kScripts);
    Schema::applyFolder(account(), kScripts); // a second run changes nothing

    const QString own = engine() == Engine::Sqlite ? QStringLiteral("OnlySqlite") : QStringLiteral("OnlyPostgresql");
    const QString other = engine() == Engine::Sqlite ? QStringLiteral("OnlyPostgresql") : QStringLiteral("OnlySqlite");
    EXPECT_TRUE(account().tableExists(own));
    EXPECT_FALSE(account().tableExists(other));
    EXPECT_EQ(account().scalar(QStringLiteral("SELECT count(*) FROM Item")).toInt(), 1);
    EXPECT_EQ(account().scalar(QStringLiteral("SELECT Name FROM Item")).toString(), QStringLiteral("库存现金; 含分号"));

    // The database numbers the key itself; the view sees it.
    account().execute(QStringLiteral("INSERT INTO Item (Code) VALUES ('1002')"));
    EXPECT_EQ(account().scalar(QStringLiteral("SELECT MaxID FROM ItemMax")).toInt(), 2);
    const QStringList applied = Schema::applied(account());
    EXPECT_TRUE(applied.contains(QStringLiteral("010_items.sql")));
    EXPECT_EQ(applied.size() - before, 3);
}

TEST_P(SchemaTest, DimensionColumnsAreAddedToTheTablesThatCarryThem)
{
    Schema::applyFolder(account(), kScripts);
    const QVector<DimensionColumn> carriers = {{QStringLiteral("Item"), QStringLiteral("%1"), QStringLiteral("SMALLINT DEFAULT 0")},
                                               {QStringLiteral("Item"), QStringLiteral("%1_dir"), QStringLiteral("SMALLINT")},
                                               {QStringLiteral("NotYetThere"), QStringLiteral("%1"), QStringLiteral("INTEGER")}};
    DimensionColumns::add(account(), QStringLiteral("FZ_Region"), carriers);
    DimensionColumns::add(account(), QStringLiteral("FZ_Region"), carriers); // present columns are kept
    EXPECT_TRUE(account().columnExists(QStringLiteral("Item"), QStringLiteral("FZ_Region")));
    EXPECT_TRUE(account().columnExists(QStringLiteral("Item"), QStringLiteral("fz_region_dir")));
    EXPECT_EQ(account().scalar(QStringLiteral("SELECT FZ_Region FROM Item")).toInt(), 0);

    for (const QString& bad : {QStringLiteral("x; DROP TABLE Item"), QStringLiteral("1abc"), QStringLiteral("a\"b"), QString()})
        EXPECT_THROW(DimensionColumns::add(account(), bad, carriers), DbError) << bad.toStdString();
    EXPECT_TRUE(account().tableExists(QStringLiteral("Item")));
}

QM_INSTANTIATE_ENGINES(SchemaTest);

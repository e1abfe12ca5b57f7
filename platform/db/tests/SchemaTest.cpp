/*
 * Applies the test scripts to the account database and reads the outcome back through plain
 * queries and the lookup helpers. Each test begins with Schema::applyFolder, because the table
 * Item that the later steps alter, measure and fill comes from those scripts. The tests cover
 * which scripts run, the columns added for a dimension and the refusal of texts wider than their
 * column. Direct writes go through qm::testing::locked, while reads use the connection itself.
 */
#include "platform/db/Connection.h"
#include "platform/testing/LockedWrites.h"
#include "platform/db/DbError.h"
#include "platform/db/TextWidths.h"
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
    Schema::applyFolder(account(), kScripts);
    Schema::applyFolder(account(), kScripts); // a second run changes nothing

    // Each engine has a table that only its own script creates, so the pair shows both that this
    // script ran and that the other engine's was passed over.
    const QString own = engine() == Engine::Sqlite ? QStringLiteral("OnlySqlite") : QStringLiteral("OnlyPostgresql");
    const QString other = engine() == Engine::Sqlite ? QStringLiteral("OnlyPostgresql") : QStringLiteral("OnlySqlite");
    EXPECT_TRUE(account().tableExists(own));
    EXPECT_FALSE(account().tableExists(other));
    EXPECT_EQ(account().scalar(QStringLiteral("SELECT count(*) FROM Item")).toInt(), 1);
    // The name holds a semicolon inside its quotes: it comes back whole only if the script is not
    // cut there.
    EXPECT_EQ(account().scalar(QStringLiteral("SELECT Name FROM Item")).toString(), QStringLiteral("库存现金; 含分号"));

    // The database numbers the key itself; the view sees it.
    qm::testing::locked(account()).execute(QStringLiteral("INSERT INTO Item (Code) VALUES ('1002')"));
    EXPECT_EQ(account().scalar(QStringLiteral("SELECT MaxID FROM ItemMax")).toInt(), 2);
    const QStringList applied = Schema::applied(account());
    // On SQLite this gives 030_only.sqlite.sql; the name with the other engine must be missing
    // from the applied list.
    const QString ownScript = QStringLiteral("030_only.%1.sql").arg(engineName(engine()));
    for (const QString& script : {QStringLiteral("010_items.sql"), QStringLiteral("020_view.sql"), ownScript})
        EXPECT_TRUE(applied.contains(script)) << script.toStdString();
    EXPECT_FALSE(applied.contains(ownScript == u"030_only.sqlite.sql" ? QStringLiteral("030_only.postgresql.sql")
                                                                      : QStringLiteral("030_only.sqlite.sql")));
}

TEST_P(SchemaTest, DimensionColumnsAreAddedToTheTablesThatCarryThem)
{
    Schema::applyFolder(account(), kScripts);
    // The %1 in a column pattern takes the dimension's name, so Item gets FZ_Region and
    // FZ_Region_dir. The third entry names a table this test does not create, and add must still
    // return normally.
    const QVector<DimensionColumn> carriers = {
        {QStringLiteral("Item"), QStringLiteral("%1"), QStringLiteral("SMALLINT DEFAULT 0")},
        {QStringLiteral("Item"), QStringLiteral("%1_dir"), QStringLiteral("SMALLINT")},
        {QStringLiteral("NotYetThere"), QStringLiteral("%1"), QStringLiteral("INTEGER")}};
    DimensionColumns::add(account(), QStringLiteral("FZ_Region"), carriers);
    DimensionColumns::add(account(), QStringLiteral("FZ_Region"), carriers); // present columns are kept
    EXPECT_TRUE(account().columnExists(QStringLiteral("Item"), QStringLiteral("FZ_Region")));
    EXPECT_TRUE(account().columnExists(QStringLiteral("Item"), QStringLiteral("fz_region_dir")));
    EXPECT_EQ(account().scalar(QStringLiteral("SELECT FZ_Region FROM Item")).toInt(), 0);

    // A column name cannot be bound as a parameter, so add has to refuse what is no plain name: a
    // second statement, a leading digit, a quote, an empty text.
    for (const QString& bad : {QStringLiteral("x; DROP TABLE Item"), QStringLiteral("1abc"), QStringLiteral("a\"b"), QString()})
        EXPECT_THROW(DimensionColumns::add(account(), bad, carriers), DbError) << bad.toStdString();
    EXPECT_TRUE(account().tableExists(QStringLiteral("Item")));
}

// SQLite stores any length in a VARCHAR(n); the guards make it refuse as PostgreSQL does, with one
// error for both engines and for every way a text is written.
TEST_P(SchemaTest, TextsLongerThanTheirColumnAreRefusedAlikeOnBothEngines)
{
    Schema::applyFolder(account(), kScripts);
    // Case does not matter in the lookup: item and NAME find Item.Name.
    EXPECT_EQ(TextWidths::of(account(), QStringLiteral("item"), QStringLiteral("NAME")), 100);
    EXPECT_EQ(TextWidths::ofTable(account(), QStringLiteral("Item")).value(QStringLiteral("code")), 40);
    // A column without a text width gives a result that tests as false, and an unknown table an
    // empty map; neither throws.
    EXPECT_FALSE(TextWidths::of(account(), QStringLiteral("Item"), QStringLiteral("Amount")));
    EXPECT_TRUE(TextWidths::ofTable(account(), QStringLiteral("NoSuchTable")).isEmpty());

    // Each of these characters takes three bytes in UTF-8, so 100 of them fit a width of 100 only
    // where characters are counted; tooLong has 101.
    const QString fits = QString(100, u'账');
    const QString tooLong = fits + u'本';
    // Turns each outcome into a text, so one comparison covers error number and message: a DbError
    // other than kTextTooLong gets "other: " in front and cannot match.
    const auto refused = [this](const QString& sql, const QVariantList& params) {
        try {
            qm::testing::locked(account()).execute(sql, params);
        } catch (const DbError& e) {
            return e.number() == DbError::kTextTooLong ? e.description() : QStringLiteral("other: ") + e.description();
        }
        return QStringLiteral("stored");
    };
    const QString message = QStringLiteral("输入的文字超过了允许的长度(最多 100 个字符)，不能保存！");
    EXPECT_EQ(refused(QStringLiteral("INSERT INTO Item (Code, Name) VALUES ('2001', ?)"), {tooLong}), message);
    EXPECT_EQ(refused(QStringLiteral("UPDATE Item SET Name = ? WHERE Code = '1001'"), {tooLong}), message);
    // The bound text fits by itself; it is the name already stored plus 100 characters that is too
    // long. The check must therefore look at the resulting value, not at the parameter.
    EXPECT_EQ(refused(QStringLiteral("UPDATE Item SET Name = Name || ? WHERE Code = '1001'"), {fits}), message);
    EXPECT_EQ(refused(QStringLiteral("INSERT INTO Item (Code, Name) VALUES ('2002', ?)"), {fits}), QStringLiteral("stored"));
    EXPECT_EQ(refused(QStringLiteral("INSERT INTO Item (Code, Name) VALUES ('2003', ?)"), {fits + QStringLiteral("  ")}),
              QStringLiteral("stored"))
        << "blanks beyond the width are no refusal";
    // The scripts' own row, 2002 and 2003 make 3, so the refused 2001 left nothing.
    EXPECT_EQ(account().scalar(QStringLiteral("SELECT count(*) FROM Item")).toInt(), 3);
}

QM_INSTANTIATE_ENGINES(SchemaTest);

/*
 * Builds the database state the voucher tests start from and inserts further rows for them. SetUp
 * fills the account set through locked writes, then creates a second database with the operations
 * tables and keeps its connection and identity, which link() later hands to generation. The row
 * helpers collect column names and values in two parallel lists and run one INSERT with bound
 * values. number() and text() read a single value back, so that a test can check what a generation
 * left behind.
 */
#include "documents/docvouchers/tests/DocumentVoucherFixture.h"
#include "platform/testing/LockedWrites.h"

#include "core/OutsideSource.h"
#include "schema/OperationsSchema.h"
#include "schema/DimensionRegistry.h"

#include <QDate>

namespace qm::documents::testing {

void DocumentVoucherTest::SetUp()
{
    DbTest::SetUp();
    // The books open in January 2024: the tests date their vouchers in March 2024, and a date of
    // 20 December 2023 is expected to be refused.
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE JZOption SET JianZhang = ?, JianZhangM = 1"), {QDate(2024, 1, 1)});
    addAccount(QStringLiteral("1001"), QStringLiteral("库存现金"), QStringLiteral("库存现金"),
               {{QStringLiteral("Detail"), 1}, {QStringLiteral("cashrun_ID"), 1}});
    addAccount(QStringLiteral("1122"), QStringLiteral("应收账款"), QStringLiteral("应收账款"), {{QStringLiteral("wldw"), 1}});
    // A partner's sub-account has the partner's ID from IDWldw as its Name, and the readable name
    // stands in PathName: 1122-1 is named 1 for 华东公司, and 1122-2-1 is named 2 for 北方公司.
    addAccount(QStringLiteral("1122-1"), QStringLiteral("1"), QStringLiteral("应收账款\\华东公司"),
               {{QStringLiteral("Detail"), 1}, {QStringLiteral("wldw"), 1}});
    addAccount(QStringLiteral("1122-2"), QStringLiteral("北方分部"), QStringLiteral("应收账款\\北方分部"), {});
    addAccount(QStringLiteral("1122-2-1"), QStringLiteral("2"), QStringLiteral("应收账款\\北方分部\\北方公司"),
               {{QStringLiteral("Detail"), 1}, {QStringLiteral("wldw"), 1}});
    addAccount(QStringLiteral("1405"), QStringLiteral("库存商品"), QStringLiteral("库存商品"),
               {{QStringLiteral("Detail"), 1}, {QStringLiteral("Quantity"), 1}, {QStringLiteral("CKGL"), 1}});
    addAccount(QStringLiteral("6001"), QStringLiteral("主营业务收入"), QStringLiteral("主营业务收入"),
               {{QStringLiteral("Detail"), 1}, {QStringLiteral("xmhs_ID"), 1}});
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO IDWldw (ID, Name) VALUES (1, '华东公司'), (2, '北方公司'), (3, '无户公司')"));
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO cashrunoffName (cashRunoffID, cashItemID, cashRunoffName) VALUES "
                       "(7, 1, '销售商品收到的现金')"));
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO XMHS_ID (ID, PreItem, Name) VALUES (1, 0, '一号楼'), (2, 0, '工程'), "
                       "(3, 2, '二号楼')"));
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO DBck_ID (ID, PreItem, Name) VALUES (1, 0, '原料库')"));
    // Must run before the two BMHS_ID statements below, which use a table and a Category column of
    // that name. Account 6001 was added earlier, so it gets its department flag by UPDATE.
    schema::DimensionRegistry(db()).createDimension(QStringLiteral("部门核算"), QStringLiteral("BMHS_ID"));
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO BMHS_ID (ID, PreItem, Name) VALUES (4, 0, '销售部')"));
    qm::testing::locked(db()).execute(QStringLiteral("UPDATE Category SET BMHS_ID = 1 WHERE Code = '6001'"));

    m_outside = site().connect(site().createDatabase(QStringLiteral("outside")));
    schema::createOutsideOperationsTables(*m_outside);
    m_identity = core::OutsideSource::identity(*m_outside);
}

void DocumentVoucherTest::TearDown()
{
    // The outside connection is released before the base tear-down, while the site it was made
    // from still stands.
    m_outside.reset();
    DbTest::TearDown();
}

GenerationContext DocumentVoucherTest::context()
{
    return {QStringLiteral("001[会计甲]"), user(), QDate(2024, 3, 20), QStringLiteral("示范账套"), true};
}

// Lays the caller's columns over a default waiting row, replacing a default of the same name or
// adding a column. The ID comes from a counter that starts at 1 for a new fixture; the return
// value is read from the merged row, so an ID passed by the caller is the one returned.
int DocumentVoucherTest::stage(db::Connection& on, const QVariantMap& columns)
{
    QVariantMap row{{QStringLiteral("ID"), m_nextStaged++},
                    {QStringLiteral("单位名称id"), 0},
                    {QStringLiteral("JFJE"), 0.0},
                    {QStringLiteral("DFJE"), 0.0},
                    {QStringLiteral("JFsl"), 0.0},
                    {QStringLiteral("DFsl"), 0.0},
                    {QStringLiteral("DJ"), 0.0},
                    {QStringLiteral("操作员"), user()},
                    {QStringLiteral("工序状态"), 0},
                    {QStringLiteral("ZY"), QStringLiteral("摘要")}};
    for (auto it = columns.begin(); it != columns.end(); ++it)
        row[it.key()] = it.value();
    QStringList names;
    QVariantList values;
    for (auto it = row.begin(); it != row.end(); ++it) {
        names << it.key();
        values << it.value();
    }
    qm::testing::locked(on).execute(
        QStringLiteral("INSERT INTO pz_gdpzk (%1) VALUES (%2)")
            .arg(names.join(QStringLiteral(", ")), QStringList(names.size(), QStringLiteral("?")).join(u',')),
        values);
    return row.value(QStringLiteral("ID")).toInt();
}

// Layering is one more than the number of hyphens in the code: 1122 gives 1 and 1122-2-1 gives 3.
// The flags must not repeat one of the five fixed columns, because an INSERT may not name a column
// twice.
void DocumentVoucherTest::addAccount(const QString& code, const QString& name, const QString& path, const QVariantMap& flags)
{
    QStringList names{QStringLiteral("Code"), QStringLiteral("CodeXH"), QStringLiteral("Name"), QStringLiteral("PathName"),
                      QStringLiteral("Layering")};
    QVariantList values{code, code, name, path, int(code.count(u'-')) + 1};
    for (auto it = flags.begin(); it != flags.end(); ++it) {
        names << it.key();
        values << it.value();
    }
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO Category (%1) VALUES (%2)")
            .arg(names.join(QStringLiteral(", ")), QStringList(names.size(), QStringLiteral("?")).join(u',')),
        values);
}

// The default receipt is 300.00 on accounts 1122-1 and 1001 with cash-flow item 7, which SetUp has
// added; a test passes just the columns that differ.
void DocumentVoucherTest::addReceipt(const QString& number, const QVariantMap& columns)
{
    QVariantMap row{{QStringLiteral("PJHM"), number},
                    {QStringLiteral("SDRQ"), QDate(2024, 3, 10)},
                    {QStringLiteral("SDDW"), 1},
                    {QStringLiteral("SDKM"), QStringLiteral("1122-1")},
                    {QStringLiteral("JinE"), 300.0},
                    {QStringLiteral("ZFKM"), QStringLiteral("1001")},
                    {QStringLiteral("XiFu"), QStringLiteral("货款")},
                    {QStringLiteral("XJLL"), 7},
                    {QStringLiteral("IsPrint"), 1},
                    {QStringLiteral("LoginUser"), user()}};
    for (auto it = columns.begin(); it != columns.end(); ++it)
        row[it.key()] = it.value();
    QStringList names;
    QVariantList values;
    for (auto it = row.begin(); it != row.end(); ++it) {
        names << it.key();
        values << it.value();
    }
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO Receipt (%1) VALUES (%2)")
            .arg(names.join(QStringLiteral(", ")), QStringList(names.size(), QStringLiteral("?")).join(u',')),
        values);
}

// A NULL converts to 0, so an expected 0 is also met by a missing value.
int DocumentVoucherTest::number(db::Connection& on, const QString& sql, const QVariantList& params)
{
    return on.scalar(sql, params).toInt();
}

// A NULL converts to an empty string; checks that a document is unmarked rely on this with
// isEmpty().
QString DocumentVoucherTest::text(db::Connection& on, const QString& sql, const QVariantList& params)
{
    return on.scalar(sql, params).toString();
}

} // namespace qm::documents::testing

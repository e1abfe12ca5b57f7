/*
 * Gives an asset test an opened account set and small helpers that put rows into it. SetUp fills
 * the g-prefixed values that the windows share, and TearDown drops the shared connection again.
 * The helpers write straight to the tables instead of going through the asset stores, so a test
 * can set up a state without the code it is testing. sampleCard touches no table: a test that
 * stores its card needs addCardCodes first, or the IDs on the card name nothing.
 */
#include "assets/tests/AssetsFixture.h"
#include "platform/testing/LockedWrites.h"

#include "core/SignInContext.h"
#include "platform/db/Transaction.h"
#include "schema/DimensionColumns.h"
#include "schema/ItemTableIndexes.h"

namespace qm::assets::testing {

void AssetsTest::SetUp()
{
    DbTest::SetUp();
    gConn = site().connect(accountName());
    gWorkDate = QDate(2024, 5, 15);
    gYearText = QStringLiteral("2024年");
    gUserCode = QStringLiteral("demo");
    gUserName = QStringLiteral("演示");
    gCompanyName = QStringLiteral("演示公司");
    // The position in this list is the method number: 0 none, 1 straight line, 2 workload, 3
    // double-declining, 4 sum of the years, as in the formula tests. Reordering it would pair
    // names with the wrong method.
    gZJFF = {QStringLiteral("不计提折旧"), QStringLiteral("平均年限法"), QStringLiteral("工作量法"),
             QStringLiteral("双倍余额递减法"), QStringLiteral("年数总和法")};
    gSYZT = {QStringLiteral("使用中"), QStringLiteral("未使用"), QStringLiteral("不折旧"), QStringLiteral("经营性租出")};
}

void AssetsTest::TearDown()
{
    // Released before the base class tears down, the reverse of the order in SetUp.
    gConn.reset();
    DbTest::TearDown();
}

void AssetsTest::addAccount(const QString& code, const QString& name, const QString& path)
{
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO Category (Code, CodeXH, Name, PathName, Detail) VALUES (?, ?, ?, ?, 1)"),
        {code, code, name, path});
}

void AssetsTest::addDimension(const QString& field, const QString& name)
{
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO FZHS (Name, Field) VALUES (?, ?)"), {name, field});
    schema::DimensionColumns::add(db(), field);
    // A table name cannot be a bound parameter, so field goes into the statement text and has to
    // be a plain identifier.
    qm::testing::locked(db()).execute(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (ID INTEGER PRIMARY KEY, PreItem INTEGER, "
                                                     "Name VARCHAR(200), BeiZhu VARCHAR(400), Lock SMALLINT DEFAULT 0)")
                                          .arg(field));
    // Found by trimmed name and by parent, as the registry's own tables are.
    db::Transaction tx(db(), db::Transaction::WriteLock);
    schema::ItemTableIndexes::add(db(), field);
    tx.commit();
}

void AssetsTest::addCardCodes()
{
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO GDZClbb (ID, NAME, LookZJFF, JCZL) VALUES (1, '机器设备', '平均年限法', 5)"));
    // Four kinds of code share this table and its ID, told apart by LeiBie, so the IDs must differ
    // across kinds.
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO GDZCbddm (ID, Name, LeiBie) VALUES (11, '购入', 'zengjia'), (21, '一车间', 'xiangmu'), "
                       "(31, '部门调拨', 'biandong'), (41, '出售', 'jianshao')"));
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO BMHS_ID (ID, Name) VALUES (3, '销售部'), (4, '生产部')"));
}

AssetCard AssetsTest::sampleCard()
{
    AssetCard c;
    c.category = 1;
    c.name = QStringLiteral("车床");
    c.project = 21;
    c.increaseMethod = 11;
    c.location = QStringLiteral("一号库");
    c.useState = 0;
    c.assetAccount = QStringLiteral("1601");
    c.depreciationAccount = QStringLiteral("1602");
    c.cost = core::Money::fromText(QStringLiteral("12000"));
    c.net = c.cost;
    c.purchased = c.registered = c.startedUse = QDate(2024, 1, 1);
    // The shares add up to 100, and the single account below takes the full share.
    c.departments = {{3, QStringLiteral("销售部"), ShareNumber::of(QStringLiteral("60"))},
                     {4, QStringLiteral("生产部"), ShareNumber::of(QStringLiteral("40"))}};
    c.accounts = {{QStringLiteral("6602"), {}, {}, {}, ShareNumber::full()}};
    return c;
}

void AssetsTest::addRun(const QDate& date, double amount, double accumulated, double net)
{
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO GDZCzhejiu (BianHao, ZheJiuRQ, ZheJiuJE, LJZJ, JZ, CaoZuoYuan) "
                                                     "VALUES ('00000001', ?, ?, ?, ?, '演示')"),
                                      {date, amount, accumulated, net});
}

int AssetsTest::count(const QString& sql, const QVariantList& params)
{
    // A null or non-numeric result also becomes 0 here.
    return value(sql, params).toInt();
}

QVariant AssetsTest::value(const QString& sql, const QVariantList& params)
{
    return db().scalar(sql, params);
}

} // namespace qm::assets::testing

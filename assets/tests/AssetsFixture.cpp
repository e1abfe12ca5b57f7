#include "assets/tests/AssetsFixture.h"

#include "core/SignInContext.h"
#include "schema/DimensionColumns.h"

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
    gZJFF = {QStringLiteral("不计提折旧"), QStringLiteral("平均年限法"), QStringLiteral("工作量法"),
             QStringLiteral("双倍余额递减法"), QStringLiteral("年数总和法")};
    gSYZT = {QStringLiteral("使用中"), QStringLiteral("未使用"), QStringLiteral("不折旧"), QStringLiteral("经营性租出")};
}

void AssetsTest::TearDown()
{
    gConn.reset();
    DbTest::TearDown();
}

void AssetsTest::addAccount(const QString& code, const QString& name, const QString& path)
{
    db().execute(QStringLiteral("INSERT INTO Category (Code, CodeXH, Name, PathName, Detail) VALUES (?, ?, ?, ?, 1)"),
                 {code, code, name, path});
}

void AssetsTest::addDimension(const QString& field, const QString& name)
{
    db().execute(QStringLiteral("INSERT INTO FZHS (Name, Field) VALUES (?, ?)"), {name, field});
    schema::DimensionColumns::add(db(), field);
    db().execute(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (ID INTEGER PRIMARY KEY, PreItem INTEGER, "
                                "Name VARCHAR(200), BeiZhu VARCHAR(400), Lock SMALLINT DEFAULT 0)").arg(field));
}

int AssetsTest::count(const QString& sql, const QVariantList& params)
{
    return value(sql, params).toInt();
}

QVariant AssetsTest::value(const QString& sql, const QVariantList& params)
{
    return db().scalar(sql, params);
}

} // namespace qm::assets::testing

#include "accounts/tests/AccountsFixture.h"

#include "accounts/AccountCode.h"
#include "accounts/AccountProcedures.h"
#include "core/CodeHelpers.h"
#include "schema/DimensionColumns.h"
#include "schema/Schema.h"

namespace qm::accounts::testing {

void AccountsTest::SetUp()
{
    DbTest::SetUp();
    schema::Schema::applyFolder(account(), QStringLiteral(QM_ACCOUNTS_TEST_SCRIPTS));
    registerAccountProcedures();
}

void AccountsTest::addAccount(const TestAccount& a)
{
    const QString parent = core::ParentCode(a.code);
    QString sortKey = a.code;
    QString path = a.name;
    if (!parent.isEmpty()) {
        const db::RowSet p = db().query(QStringLiteral("SELECT CodeXH, PathName FROM Category WHERE Code = ?"), {parent});
        ASSERT_EQ(p.recordCount(), 1) << a.code.toStdString();
        sortKey = AccountCode::childSortKey(p.text(QStringLiteral("CodeXH")), a.code.section(u'-', -1).toInt());
        path = AccountCode::childPath(p.text(QStringLiteral("PathName")), a.name);
    }
    const int type = a.type ? a.type : a.code.left(1).toInt();
    db().execute(QStringLiteral("INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, ZJM, Type, Detail, wldw, "
                                "SurDir) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {a.code, sortKey, a.name, path, AccountCode::level(a.code), a.zjm, type, a.detail ? 1 : 0,
                  a.wldw ? 1 : 0, a.surDir});
}

void AccountsTest::addPartner(int id, const QString& name, const QString& zjm)
{
    db().execute(QStringLiteral("INSERT INTO IDWldw (ID, Name, Zjm) VALUES (?, ?, ?)"), {id, name, zjm});
}

void AccountsTest::addDimension(const QString& field, const QString& name)
{
    db().execute(QStringLiteral("INSERT INTO FZHS (Name, Field) VALUES (?, ?)"), {name, field});
    schema::DimensionColumns::add(db(), field);
    db().execute(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (ID INTEGER PRIMARY KEY, PreItem INTEGER, "
                                "Name VARCHAR(200), BeiZhu VARCHAR(400), Lock SMALLINT DEFAULT 0)").arg(field));
}

std::unique_ptr<db::Connection> AccountsTest::openOtherSet(const QString& base, bool withSchema)
{
    auto conn = site().connect(site().createDatabase(base));
    if (withSchema)
        schema::Schema::apply(*conn, schema::DatabaseKind::AccountSet);
    return conn;
}

int AccountsTest::count(const QString& sql, const QVariantList& params)
{
    return db().scalar(sql, params).toInt();
}

QString AccountsTest::text(const QString& sql, const QVariantList& params)
{
    return db().scalar(sql, params).toString();
}

} // namespace qm::accounts::testing

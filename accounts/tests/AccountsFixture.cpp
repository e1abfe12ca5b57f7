/*
 * Builds the account set that the accounts tests run on and writes accounts, partners and
 * dimensions straight into its tables. Set-up applies the SQL scripts first, then registers the
 * chart's procedures and SQL functions. An added account gets its sort key, path and level worked
 * out from its code and its parent's stored row, so parents have to be added before their
 * children. Writes go through a lock helper or an explicit write-lock transaction.
 */
#include "accounts/tests/AccountsFixture.h"
#include "platform/testing/LockedWrites.h"

#include "accounts/AccountProcedures.h"
#include "accounts/common/AccountCode.h"
#include "core/CodeHelpers.h"
#include "platform/db/SqlFunctionRegistry.h"
#include "platform/db/Transaction.h"
#include "schema/DimensionColumns.h"
#include "schema/ItemTableIndexes.h"
#include "schema/Schema.h"

namespace qm::accounts::testing {

void AccountsTest::SetUp()
{
    DbTest::SetUp();
    // Runs on the set the base class has just opened, so DbTest::SetUp has to come before it.
    schema::Schema::applyFolder(account(), QStringLiteral(QM_ACCOUNTS_TEST_SCRIPTS));
    registerAccountProcedures();
    // The connection was opened before the functions were registered.
    db::SqlFunctionRegistry::installInto(account().database());
}

void AccountsTest::addAccount(const TestAccount& a)
{
    const QString parent = core::ParentCode(a.code);
    QString sortKey = a.code;
    QString path = a.name;
    if (!parent.isEmpty()) {
        // A child takes its sort key and path from the stored parent: 1002-2-1 looks up 1002-2 and
        // extends it by number 1 and its own name. A top-level code has an empty parent and uses
        // its code and name as they are.
        const db::RowSet p = db().query(QStringLiteral("SELECT CodeXH, PathName FROM Category WHERE Code = ?"), {parent});
        // Stops the insert when the parent has not been added, naming the account in the failure.
        ASSERT_EQ(p.recordCount(), 1) << a.code.toStdString();
        sortKey = AccountCode::childSortKey(p.text(QStringLiteral("CodeXH")), a.code.section(u'-', -1).toInt());
        path = AccountCode::childPath(p.text(QStringLiteral("PathName")), a.name);
    }
    // A type of 0 falls back on the code's first digit: 1122-1 gets class 1 and 2202 class 2.
    const int type = a.type ? a.type : a.code.left(1).toInt();
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, ZJM, Type, Detail, wldw, "
                       "SurDir) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {a.code, sortKey, a.name, path, core::CodeLevelCount(a.code), a.zjm, type, a.detail ? 1 : 0, a.wldw ? 1 : 0, a.surDir});
}

void AccountsTest::addAccount(const char* code, const char* name, const char* zjm, bool detail, bool wldw)
{
    TestAccount a(QString::fromUtf8(code), QString::fromUtf8(name), detail, 0, wldw);
    a.zjm = QString::fromUtf8(zjm);
    addAccount(a);
}

void AccountsTest::addSampleChart()
{
    addAccount("1001", "库存现金", "KCXJ");
    addAccount("1002", "银行存款", "YHCK", false);
    addAccount("1002-1", "工商银行", "GSYH");
    addAccount("1002-2", "建设银行", "JSYH", false);
    addAccount("1002-2-1", "基本户", "JBH");
    addAccount("1122", "应收账款", "YSZK", false, true);
    addPartner(7, QStringLiteral("华东公司"), QStringLiteral("HDGS"));
    addAccount("1122-1", "7", "", true, true);
    // Partner 8 is never inserted, so this sub-account's name points to no partner record; tests
    // use it for that case.
    addAccount("1122-2", "8", "", true, true);
    addAccount("2202", "应付账款", "YFZK");
}

void AccountsTest::addPartner(int id, const QString& name, const QString& zjm)
{
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO IDWldw (ID, Name, Zjm) VALUES (?, ?, ?)"), {id, name, zjm});
}

void AccountsTest::addDimension(const QString& field, const QString& name)
{
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO FZHS (Name, Field) VALUES (?, ?)"), {name, field});
    // The dimension needs three things: its FZHS entry, its columns in the tables that carry
    // dimensions, and a table of its own named after the field.
    schema::DimensionColumns::add(db(), field);
    qm::testing::locked(db()).execute(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (ID INTEGER PRIMARY KEY, PreItem INTEGER, "
                                                     "Name VARCHAR(200), BeiZhu VARCHAR(400), Lock SMALLINT DEFAULT 0)")
                                          .arg(field));
    // Found by trimmed name and by parent, as the registry's own tables are.
    db::Transaction tx(db(), db::Transaction::WriteLock);
    schema::ItemTableIndexes::add(db(), field);
    tx.commit();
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

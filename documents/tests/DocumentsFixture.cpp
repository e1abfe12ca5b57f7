/*
 * Prepares an account set for the document tests by registering the accounts procedures and
 * installing the SQL functions on its database, then offers helpers that write seed rows and read
 * single values back. The writers insert straight into the tables through locked(), without the
 * stores under test, so a test can set up states as it needs them. Bill types have to be added
 * from the top down, since a child takes its sort key and path from its parent's row.
 */
#include "documents/tests/DocumentsFixture.h"
#include "platform/testing/LockedWrites.h"

#include "accounts/AccountProcedures.h"
#include "accounts/common/AccountCode.h"
#include "core/CodeHelpers.h"
#include "documents/common/BillTypeRecord.h"
#include "platform/db/SqlFunctionRegistry.h"
#include "schema/DimensionRegistry.h"

namespace qm::documents::testing {

void DocumentsTest::SetUp()
{
    DbTest::SetUp();
    accounts::registerAccountProcedures();
    db::SqlFunctionRegistry::installInto(account().database());
}

void DocumentsTest::addAccounts(const QStringList& codes)
{
    // The code doubles as sort key, and the accounts are written as top-level detail accounts
    // without partners (wldw 0), so a code with a parent would not get its place in the tree.
    for (const QString& code : codes)
        qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO Category (Code, CodeXH, Name, PathName, Layering, Detail, "
                                                         "wldw) VALUES (?, ?, ?, ?, 1, 1, 0)"),
                                          {code, code, QStringLiteral("科目") + code, QStringLiteral("科目") + code});
}

void DocumentsTest::addType(const QString& code, const QString& name, bool detail)
{
    const QString parent = core::ParentCode(code);
    QString sortKey = code;
    QString path = name;
    if (!parent.isEmpty()) {
        const db::RowSet p = db().query(QStringLiteral("SELECT CodeXH, PathName FROM jxcPiaojuLX WHERE Code = ?"), {parent});
        ASSERT_EQ(p.recordCount(), 1) << code.toStdString();
        // The child's number is what follows the last dash: "1001-2" gives 2, which is combined
        // with the parent's CodeXH.
        sortKey = accounts::AccountCode::childSortKey(p.text(QStringLiteral("CodeXH")), code.section(u'-', -1).toInt());
        path = accounts::AccountCode::childPath(p.text(QStringLiteral("PathName")), name);
    }
    // The first digit of the code is the class: "1001" gives 1, "2001" gives 2. A code that starts
    // with no digit gives 0.
    const int type = code.left(1).toInt();
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO jxcPiaojuLX (Code, CodeXH, Name, PathName, Layering, Type, typeName, Detail, "
                       "BHSign1, BHSign2, BHSign3) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {code, sortKey, name, path, core::CodeLevelCount(code), type, BillTypeRecord::className(type), detail ? 1 : 0,
         detail ? QStringLiteral("XS") : QString(), detail ? QStringLiteral("YYYYMM") : QString(),
         detail ? QStringLiteral("0001") : QString()});
}

void DocumentsTest::addDimension(const QString& field, const QString& name)
{
    schema::DimensionRegistry(db()).createDimension(name, field);
}

void DocumentsTest::addDocument(bool sales, int autoNum, const QString& billType, const QString& number)
{
    // An empty number is stored as Null, which stands for a document not yet numbered, not as an
    // empty string.
    qm::testing::locked(db()).execute(QStringLiteral("INSERT INTO %1 (AutoNum, code, BianHao) VALUES (?, ?, ?)")
                                          .arg(sales ? QStringLiteral("jxcXiaoShouMaster") : QStringLiteral("jxcCaiGouMaster")),
                                      {autoNum, billType, number.isEmpty() ? QVariant() : QVariant(number)});
}

void DocumentsTest::addGood(int id, const QString& code, const QString& name, int preItem, bool detail, bool stopped,
                            const QString& danjulx, const QString& zjm)
{
    qm::testing::locked(db()).execute(
        QStringLiteral("INSERT INTO jxcPingZhong (ID, Code, Name, PreItem, Detail, delflag, danjulx, zjm, kc) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1)"),
        {id, code, name, preItem == 0 ? QVariant() : QVariant(preItem), detail ? 1 : 0, stopped ? 1 : 0, danjulx, zjm});
}

int DocumentsTest::number(const QString& sql, const QVariantList& params)
{
    return db().scalar(sql, params).toInt();
}

QString DocumentsTest::text(const QString& sql, const QVariantList& params)
{
    // Trimmed, so that the padding of a fixed-width column does not make a comparison differ
    // between engines.
    return db::RowSet::toText(db().scalar(sql, params)).trimmed();
}

} // namespace qm::documents::testing

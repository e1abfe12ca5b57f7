/*
 * Gives the statistics tests a ready account set and short ways to write an indicator, read one
 * value back as a number or text, and build a table type record in memory.
 */
#include "statistics/tests/StatisticsFixture.h"
#include "platform/testing/LockedWrites.h"

#include "accounts/AccountProcedures.h"
#include "platform/db/RowSet.h"
#include "platform/db/SqlFunctionRegistry.h"

namespace qm::statistics::testing {

void StatisticsTest::SetUp()
{
    // The base set-up comes first, since account() is used below to reach the database that the
    // SQL functions are installed into.
    DbTest::SetUp();
    accounts::registerAccountProcedures();
    db::SqlFunctionRegistry::installInto(account().database());
}

// The detail flag drives several columns at once: a detail item with code A0001 gets TJBM TA0001,
// while a group gets an empty one.
int StatisticsTest::addItem(const QString& code, const QString& name, int preItem, bool detail, bool stopped, const QString& zjm)
{
    // Indicators use the first two value columns with 2 decimals; groups carry nothing.
    return qm::testing::locked(db())
        .scalar(QStringLiteral("INSERT INTO sldgZHiBiao (Code, NAME, ZJM, PreItem, Detail, activelines, delflag, TJBM, "
                               "Tjzb, ValuTYPE, BQsldec, BQjedec) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING ID"),
                {code, name, zjm, preItem == 0 ? QVariant() : QVariant(preItem), detail ? 1 : 0, detail ? 1 : 0, stopped ? 1 : 0,
                 detail ? QStringLiteral("T") + code : QString(), detail ? 1 : 0, detail ? 12 : 0, detail ? 2 : -1,
                 detail ? 2 : -1})
        .toInt();
}

int StatisticsTest::number(const QString& sql, const QVariantList& params)
{
    return db().scalar(sql, params).toInt();
}

QString StatisticsTest::text(const QString& sql, const QVariantList& params)
{
    // Trimmed, so a value stored with padding blanks still equals the plain text a test expects.
    return db::RowSet::toText(db().scalar(sql, params)).trimmed();
}

TableTypeRecord StatisticsTest::sheetType(int jichuBS, QVector<TableGrouping> groupings)
{
    TableTypeRecord t;
    t.code = QStringLiteral("T1");
    t.jichuBS = jichuBS;
    t.quantity = true;
    t.unit = QStringLiteral("吨");
    t.groupings = std::move(groupings);
    return t;
}

} // namespace qm::statistics::testing

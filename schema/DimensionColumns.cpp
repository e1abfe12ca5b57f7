#include "schema/DimensionColumns.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/Transaction.h"

#include <QRegularExpression>

namespace qm::schema {

const QVector<DimensionColumn>& DimensionColumns::carriers()
{
    static const QVector<DimensionColumn> tables = {
        // The item of the dimension on a voucher line, Null when the line has none.
        {QStringLiteral("CerDetail"), QStringLiteral("%1"), QStringLiteral("INTEGER")},
        // The item on a document's header or on each of its lines, as its bill type places it.
        {QStringLiteral("jxcXiaoShouMaster"), QStringLiteral("%1"), QStringLiteral("INTEGER")},
        {QStringLiteral("jxcXiaoShouChild"), QStringLiteral("%1"), QStringLiteral("INTEGER")},
        {QStringLiteral("jxcCaiGouMaster"), QStringLiteral("%1"), QStringLiteral("INTEGER")},
        {QStringLiteral("jxcCaiGouChild"), QStringLiteral("%1"), QStringLiteral("INTEGER")},
        // The switch of the dimension on an account and in a bill type, and its placement.
        {QStringLiteral("Category"), QStringLiteral("%1"), QStringLiteral("SMALLINT DEFAULT 0")},
        {QStringLiteral("AutoCerChild"), QStringLiteral("%1"), QStringLiteral("INTEGER DEFAULT -1")},
        {QStringLiteral("jxcPiaojuLX"), QStringLiteral("%1"), QStringLiteral("SMALLINT DEFAULT 0")},
        {QStringLiteral("jxcPiaojuLX"), QStringLiteral("%1_dir"), QStringLiteral("SMALLINT DEFAULT 0")},
    };
    return tables;
}

const QVector<DimensionColumn>& DimensionColumns::groupingCarriers()
{
    static const QVector<DimensionColumn> tables = {
        // The switch of the grouping in a statistical table type, and its placement.
        {QStringLiteral("sldgJiChuBiaoLX"), QStringLiteral("%1"), QStringLiteral("SMALLINT DEFAULT 0")},
        {QStringLiteral("sldgJiChuBiaoLX"), QStringLiteral("%1_dir"), QStringLiteral("SMALLINT DEFAULT 0")},
        // The item on a sheet's header or on each of its rows, as its table type places it.
        {QStringLiteral("sldgjichubiaoMaster"), QStringLiteral("%1"), QStringLiteral("INTEGER")},
        {QStringLiteral("sldgjichubiaoChild"), QStringLiteral("%1"), QStringLiteral("INTEGER")},
    };
    return tables;
}

bool DimensionColumns::isValidField(const QString& field)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]{0,62}$"));
    return identifier.match(field).hasMatch();
}

void DimensionColumns::add(db::Connection& connection, const QString& field)
{
    add(connection, field, carriers());
}

void DimensionColumns::add(db::Connection& connection, const QString& field, const QVector<DimensionColumn>& tables)
{
    if (!isValidField(field))
        throw db::DbError(db::DbError::kGenericFailure, QStringLiteral("辅助核算字段名无效: ") + field);
    db::Transaction tx(connection, db::Transaction::WriteLock);
    for (const DimensionColumn& c : tables) {
        const QString column = c.pattern.arg(field);
        if (!connection.tableExists(c.table) || connection.columnExists(c.table, column))
            continue;
        connection.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                               .arg(db::quoteIdentifier(connection.engine(), c.table),
                                    db::quoteIdentifier(connection.engine(), column), c.type));
    }
    tx.commit();
}

} // namespace qm::schema

/*
 * Maintains one PostgreSQL statistics object over the account and item columns of CerDetail.
 * ensure builds it only when it is missing, while refresh drops and rebuilds it so that newly
 * added dimension columns get in. On another engine, or without the table, both return without
 * doing anything.
 */
#include "schema/LineItemStatistics.h"

#include "schema/DimensionRegistry.h"

#include "platform/db/Connection.h"
#include "platform/db/SqlDialect.h"

#include <QStringList>

namespace qm::schema {

namespace {

const QString kLines = QStringLiteral("CerDetail");
const QString kName = QStringLiteral("CerDetail_Items");
// The server's limit of columns in one statistics object.
constexpr qsizetype kMostColumns = 8;

bool applies(db::Connection& connection)
{
    return connection.engine() == db::Engine::Postgresql && connection.tableExists(kLines);
}

bool exists(db::Connection& connection)
{
    // The name is written unquoted when the object is created, so PostgreSQL stores it in lower
    // case, as "cerdetail_items".
    return connection.scalar(QStringLiteral("SELECT count(*) FROM pg_statistic_ext WHERE stxname = lower(?)"), {kName}).toInt()
           > 0;
}

} // namespace

void LineItemStatistics::ensure(db::Connection& connection)
{
    if (!applies(connection))
        return;
    if (!exists(connection))
        refresh(connection);
}

void LineItemStatistics::refresh(db::Connection& connection)
{
    if (!applies(connection))
        return;
    // These four are taken without a check, so CerDetail must have them. They leave room for four
    // dimensions, and the earliest registered win.
    QStringList columns{QStringLiteral("ClassCate"), QStringLiteral("xmhs_ID"), QStringLiteral("DBck_ID"),
                        QStringLiteral("CashRun_ID")};
    DimensionRegistry registry(connection);
    // A registered dimension may repeat a fixed column, and PostgreSQL refuses a column named
    // twice.
    for (const Dimension& d : registry.dimensions())
        if (columns.size() < kMostColumns && !columns.contains(d.field, Qt::CaseInsensitive)
            && connection.columnExists(kLines, d.field))
            columns << d.field;
    QStringList quoted;
    for (const QString& c : columns)
        quoted << db::quoteIdentifier(connection.engine(), c);
    // "IF EXISTS" on a missing object has the server print a notice to the user's terminal.
    if (exists(connection))
        connection.execute(QStringLiteral("DROP STATISTICS ") + kName);
    connection.execute(
        QStringLiteral("CREATE STATISTICS %1 (ndistinct) ON %2 FROM %3").arg(kName, quoted.join(QStringLiteral(", ")), kLines));
}

} // namespace qm::schema

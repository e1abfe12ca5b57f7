/*
 * Runs the built-in script of table definitions, resolved for the database's engine, in one write
 * transaction.
 */
#include "schema/OperationsSchema.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/Transaction.h"

#include <QFile>

namespace qm::schema {

void createOutsideOperationsTables(db::Connection& outside)
{
    QFile file(QStringLiteral(":/operations/outside_operations.sql"));
    // Opened before the transaction starts, so a missing script throws without the write lock
    // being taken.
    if (!file.open(QIODevice::ReadOnly))
        throw db::DbError(db::DbError::kGenericFailure, QStringLiteral("找不到外部业务数据库的表定义"));
    db::Transaction tx(outside, db::Transaction::WriteLock);
    outside.executeScript(db::resolveDdl(outside.engine(), QString::fromUtf8(file.readAll())));
    tx.commit();
}

} // namespace qm::schema

/*
 * Lists PostgreSQL functions that write large objects and, in one transaction under the write
 * lock, revokes the right of PUBLIC to run them.
 */
#include "platform/db/LargeObjectWrites.h"

#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"

namespace qm::db {

const QStringList& LargeObjectWrites::functions()
{
    // lo_import and lo_export, which reach the server's files, are the superusers' already.
    static const QStringList kFunctions{
        QStringLiteral("lo_create(oid)"),
        QStringLiteral("lo_creat(integer)"),
        QStringLiteral("lo_from_bytea(oid,bytea)"),
        QStringLiteral("lo_put(oid,bigint,bytea)"),
        QStringLiteral("lo_unlink(oid)"),
        QStringLiteral("lowrite(integer,bytea)"),
        QStringLiteral("lo_truncate(integer,integer)"),
        QStringLiteral("lo_truncate64(integer,bigint)"),
    };
    return kFunctions;
}

void LargeObjectWrites::withhold(Connection& database)
{
    Transaction tx(database, Transaction::WriteLock);
    // The format supplies the first pg_catalog prefix, the separator the others. Only the grant to
    // PUBLIC goes: a role granted a function directly keeps it.
    database.execute(QStringLiteral("REVOKE EXECUTE ON FUNCTION pg_catalog.%1 FROM PUBLIC")
                         .arg(functions().join(QStringLiteral(", pg_catalog."))));
    tx.commit();
}

} // namespace qm::db

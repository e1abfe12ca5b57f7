#include "brenvio/SecretColumns.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

#include <QSqlDriver>

#include <sqlite3.h>

namespace qm::brenvio {

namespace {

sqlite3* sqliteHandle(db::Connection& connection)
{
    const QVariant handle = connection.database().driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        throw db::DbError(db::DbError::kGenericFailure, QStringLiteral("not a SQLite connection"));
    return *static_cast<sqlite3* const*>(handle.constData());
}

// A read of a secret column yields null; everything else the read-only guard judges.
int authorize(void*, int action, const char* table, const char* column, const char*, const char*)
{
    if (action == SQLITE_READ && table && column
        && SecretColumns::contains(QString::fromUtf8(table), QString::fromUtf8(column)))
        return SQLITE_IGNORE;
    return SQLITE_OK;
}

} // namespace

const QList<SecretColumn>& SecretColumns::all()
{
    static const QList<SecretColumn> columns = {
        {QStringLiteral("ACCOUNT"), QStringLiteral("Password")},
        {QStringLiteral("S_Acc_User"), QStringLiteral("PassWord")},
    };
    return columns;
}

bool SecretColumns::contains(const QString& table, const QString& column)
{
    for (const SecretColumn& c : all())
        if (c.table.compare(table, Qt::CaseInsensitive) == 0 && c.column.compare(column, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

SqliteSecretsHidden::SqliteSecretsHidden(db::Connection& connection) : m_handle(sqliteHandle(connection))
{
    sqlite3_set_authorizer(static_cast<sqlite3*>(m_handle), &authorize, nullptr);
}

SqliteSecretsHidden::~SqliteSecretsHidden()
{
    sqlite3_set_authorizer(static_cast<sqlite3*>(m_handle), nullptr, nullptr);
}

void nullSecretsInTransactionToBeRolledBack(db::Connection& connection)
{
    for (const SecretColumn& c : SecretColumns::all())
        connection.execute(QStringLiteral("UPDATE %1 SET %2 = NULL WHERE %2 IS NOT NULL").arg(c.table, c.column));
}

} // namespace qm::brenvio

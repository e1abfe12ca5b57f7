#include "brenvio/SecretColumns.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

namespace qm::brenvio {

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

SqliteSecretsHidden::SqliteSecretsHidden(db::Connection& connection) : m_connection(connection)
{
    m_connection.hideColumns(&SecretColumns::contains);
}

SqliteSecretsHidden::~SqliteSecretsHidden()
{
    m_connection.hideColumns({});
}

void nullSecretsInTransactionToBeRolledBack(db::Connection& connection)
{
    for (const SecretColumn& c : SecretColumns::all())
        connection.execute(QStringLiteral("UPDATE %1 SET %2 = NULL WHERE %2 IS NOT NULL").arg(c.table, c.column));
}

} // namespace qm::brenvio

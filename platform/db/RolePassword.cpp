/*
 * Has libpq compute a role's SCRAM verifier from the connection's native handle, and throws if
 * there is no handle or no result.
 */
#include "platform/db/RolePassword.h"

#include "platform/db/ClientHandle.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

#include <QSqlDriver>

#include <libpq-fe.h>

namespace qm::db {

QString RolePassword::verifier(const Connection& server, const QString& role, const QString& password)
{
    PGconn* client = ClientHandle::of(server.database().driver());
    char* made = client == nullptr
                     ? nullptr
                     : PQencryptPasswordConn(client, password.toUtf8().constData(), role.toUtf8().constData(), "scram-sha-256");
    if (made == nullptr)
        throw DbError(DbError::kGenericFailure, QStringLiteral("无法生成数据库角色 %1 的密码校验值").arg(role));
    const QString text = QString::fromLatin1(made);
    // libpq allocated the text, so libpq must free it, and not before `text` holds its own copy.
    PQfreemem(made);
    return text;
}

} // namespace qm::db

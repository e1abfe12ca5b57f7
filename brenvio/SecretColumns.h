#pragma once

#include <QList>
#include <QString>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::brenvio {

// The columns of the central tables that no client may read through a query text of its own:
// the password hashes. A new secret column of the central schema is added here.
struct SecretColumn {
    QString table;
    QString column;
};

class SecretColumns {
public:
    static const QList<SecretColumn>& all();
    // Names compare in any letter case, as both engines compare unquoted names.
    static bool contains(const QString& table, const QString& column);
};

// While it lives, every statement that SQLite prepares on the connection reads the secret
// columns as null, however the text names or reaches them (a star, a view, a sub-query).
class SqliteSecretsHidden {
public:
    explicit SqliteSecretsHidden(db::Connection& connection);
    ~SqliteSecretsHidden();
    SqliteSecretsHidden(const SqliteSecretsHidden&) = delete;
    SqliteSecretsHidden& operator=(const SqliteSecretsHidden&) = delete;

private:
    db::Connection& m_connection;
};

// PostgreSQL has no such hook: the secret columns are set to null inside the caller's
// transaction, so that whatever the query reads in it (a whole row, a query run by a function)
// sees no secret. The caller must roll that transaction back; a commit would erase the secrets.
void nullSecretsInTransactionToBeRolledBack(db::Connection& connection);

} // namespace qm::brenvio

#pragma once

// SQLite's own refusal of a write outside the write lock: an authorizer on the connection that
// denies, while the connection may not write, every change to a table of the database file (and
// of any file attached to it) and every change of the schema. Rows of the connection's temporary
// tables stay writable. SQLite asks while it compiles a statement, so no text slips past it: a
// comment, a quoted or schema-qualified name, a trigger's body are all seen as what they write.
// SQLite keeps one authorizer per connection: the reads a caller hides go through this one too.
// It also denies, under the lock as outside it, a transaction's BEGIN, COMMIT, ROLLBACK and
// savepoints in any text but the connection's own statements: transactions are Transaction's.

#include <QSqlError>
#include <QString>

#include <functional>

struct sqlite3;

namespace qm::db {

class Connection;

class SqliteWriteGuard {
public:
    // Tells whether a column of a table is read as null.
    using HiddenColumns = std::function<bool(const QString& table, const QString& column)>;

    // Installs the guard on the connection's handle; `connection` tells at each statement whether
    // it may write (Connection::writesAllowed) and outlives the guard.
    SqliteWriteGuard(sqlite3* handle, const Connection& connection);
    ~SqliteWriteGuard();
    SqliteWriteGuard(const SqliteWriteGuard&) = delete;
    SqliteWriteGuard& operator=(const SqliteWriteGuard&) = delete;

    // The statements compiled from here read the columns `hidden` names as null; an empty
    // function shows them again.
    void hide(HiddenColumns hidden) { m_hidden = std::move(hidden); }

    // The error of a statement the guard refused.
    static bool refused(const QSqlError& error);
    // The guard's last refusal was of transaction control, not of a write.
    bool refusedControl() const { return m_refusedControl; }

private:
    static int authorize(void* guard, int action, const char* first, const char* second, const char* database,
                         const char* trigger);

    sqlite3* m_handle;
    const Connection& m_connection;
    HiddenColumns m_hidden;
    bool m_refusedControl = false;
};

} // namespace qm::db

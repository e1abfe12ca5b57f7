#include "platform/db/SqliteWriteGuard.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

#include <sqlite3.h>

#include <cstring>

namespace qm::db {

namespace {

bool temporary(const char* database)
{
    return database != nullptr && std::strcmp(database, "temp") == 0;
}

// SQLite's own writes of its schema table while it compiles a statement (a table-valued pragma
// does so): a change of the schema itself is judged by its own action, and a statement of the
// connection can write the table only once writable_schema, refused here, is on.
bool schemaTable(const char* table)
{
    if (table == nullptr)
        return false;
    for (const char* name : {"sqlite_master", "sqlite_schema", "sqlite_temp_master", "sqlite_temp_schema"})
        if (sqlite3_stricmp(table, name) == 0)
            return true;
    return false;
}

// The pragmas that change what the database file holds, or open its schema to writes, when
// given a value.
bool writingPragma(const char* name, const char* value)
{
    if (value == nullptr || name == nullptr)
        return false;
    for (const char* writes : {"user_version", "application_id", "schema_version", "writable_schema"})
        if (sqlite3_stricmp(name, writes) == 0)
            return true;
    return false;
}

bool changesSchema(int action)
{
    switch (action) {
    case SQLITE_CREATE_INDEX:
    case SQLITE_CREATE_TABLE:
    case SQLITE_CREATE_TEMP_INDEX:
    case SQLITE_CREATE_TEMP_TABLE:
    case SQLITE_CREATE_TEMP_TRIGGER:
    case SQLITE_CREATE_TEMP_VIEW:
    case SQLITE_CREATE_TRIGGER:
    case SQLITE_CREATE_VIEW:
    case SQLITE_CREATE_VTABLE:
    case SQLITE_DROP_INDEX:
    case SQLITE_DROP_TABLE:
    case SQLITE_DROP_TEMP_INDEX:
    case SQLITE_DROP_TEMP_TABLE:
    case SQLITE_DROP_TEMP_TRIGGER:
    case SQLITE_DROP_TEMP_VIEW:
    case SQLITE_DROP_TRIGGER:
    case SQLITE_DROP_VIEW:
    case SQLITE_DROP_VTABLE:
    case SQLITE_ALTER_TABLE:
    case SQLITE_REINDEX:
    case SQLITE_ANALYZE: return true;
    default: return false;
    }
}

// A statement of the connection is being run: what SQLite compiles now is its own work inside
// that statement (VACUUM runs its BEGIN so), never a caller's text, which the connection compiles
// and runs to its end in one call.
bool statementRunning(sqlite3* handle)
{
    for (sqlite3_stmt* statement = sqlite3_next_stmt(handle, nullptr); statement != nullptr;
         statement = sqlite3_next_stmt(handle, statement))
        if (sqlite3_stmt_busy(statement))
            return true;
    return false;
}

} // namespace

SqliteWriteGuard::SqliteWriteGuard(sqlite3* handle, const Connection& connection) : m_handle(handle), m_connection(connection)
{
    const int rc = sqlite3_set_authorizer(m_handle, &SqliteWriteGuard::authorize, this);
    if (rc != SQLITE_OK)
        throw DbError(rc, QString::fromUtf8(sqlite3_errmsg(m_handle)));
}

SqliteWriteGuard::~SqliteWriteGuard()
{
    sqlite3_set_authorizer(m_handle, nullptr, nullptr);
}

int SqliteWriteGuard::authorize(void* data, int action, const char* first, const char* second, const char* database, const char*)
{
    auto* guard = static_cast<SqliteWriteGuard*>(data);
    if (action == SQLITE_READ)
        return guard->m_hidden && first && second && guard->m_hidden(QString::fromUtf8(first), QString::fromUtf8(second))
                   ? SQLITE_IGNORE
                   : SQLITE_OK;
    if (action == SQLITE_TRANSACTION || action == SQLITE_SAVEPOINT) {
        if (guard->m_connection.runningOwnStatement() || statementRunning(guard->m_handle))
            return SQLITE_OK;
        guard->m_refusedControl = true;
        return SQLITE_DENY;
    }
    if (guard->m_connection.writesAllowed())
        return SQLITE_OK;
    int verdict = SQLITE_OK;
    switch (action) {
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE: verdict = temporary(database) || schemaTable(first) ? SQLITE_OK : SQLITE_DENY; break;
    case SQLITE_PRAGMA: verdict = writingPragma(first, second) && !temporary(database) ? SQLITE_DENY : SQLITE_OK; break;
    default:
        // Temporary tables' schema too: the server refuses those changes as well outside a
        // read-write transaction, and a statement behaves alike on both engines.
        verdict = changesSchema(action) ? SQLITE_DENY : SQLITE_OK;
    }
    if (verdict == SQLITE_DENY)
        guard->m_refusedControl = false;
    return verdict;
}

bool SqliteWriteGuard::refused(const QSqlError& error)
{
    bool numeric = false;
    const int code = error.nativeErrorCode().toInt(&numeric);
    return numeric && (code & 0xff) == SQLITE_AUTH;
}

} // namespace qm::db

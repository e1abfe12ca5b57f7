#pragma once

#include "platform/db/Engine.h"
#include "platform/db/RowSet.h"
#include "platform/db/SiteSettings.h"
#include "platform/db/Statement.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <memory>

namespace qm::db {

class DbError;
class ServerSessionGuard;
class SqliteWriteGuard;
class StatementCache;
class UnlockedWrites;
struct ProcParam;
using ProcParams = QVector<ProcParam>;

// One open database connection of the site's engine. Values always travel as bound parameters:
// positional "?" with a QVariantList, or ":name" with a QVariantMap. Failures throw DbError.
// Every write runs inside a write-locked transaction (Transaction::WriteLock): outside one the
// engine itself refuses any change of a table's rows or of the schema, whatever the statement's
// text (a server session is read-only but in a locked transaction; SQLite's authorizer denies
// the change), and the refusal is thrown as DbError::kUnlockedWrite. Rows of the connection's own
// temporary tables are written freely; the UnlockedWrites scope is the one reviewed exception.
// Transactions are Transaction's alone: a text that begins, ends or changes one, or changes the
// session's read-only setting, is refused as DbError::kTransactionControl, and a text of several
// statements as DbError::kSeveralStatements, on both engines, under the lock as outside it.
class Connection {
public:
    static constexpr int kDefaultCommandTimeout = 30;

    // Opens the database named by a connection string of the documented form, on the engine and
    // data folder of the site. SQLite maps the database name to "<data folder>/<name>.db" and
    // refuses a database that does not exist; PostgreSQL takes server = host[:port].
    static std::unique_ptr<Connection> open(const QString& connectionString, const SiteSettings& site = SiteSettings::current());
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    Engine engine() const { return m_engine; }
    const SiteSettings& site() const { return m_site; }
    const QString& connectionString() const { return m_connectionString; }
    const QString& databaseName() const { return m_databaseName; }

    void setCommandTimeout(int seconds);
    int commandTimeout() const { return m_commandTimeout; }
    // The memory one sort or hash of a statement may take before it goes to disk (PostgreSQL's
    // work_mem), for a connection that groups many rows at once: a hash of some ten thousand
    // groups fits where the server's default would sort every row on disk. SQLite has no limit.
    void setWorkMemory(int megabytes);
    int workMemory() const { return m_workMemory; }

    // Ends the server session, runs `whileClosed` (a server copies a database only while nobody is
    // connected to it) and opens a session again with the connection's settings; what
    // `whileClosed` threw is thrown once it is open again, a failure to open instead of it. Not
    // inside a transaction. SQLite has no session to end: `whileClosed` runs beside the open file.
    void withoutSession(const std::function<void()>& whileClosed);

    // Statements: the number of rows affected.
    int execute(const QString& sql, const QVariantList& params = {});
    int execute(const QString& sql, const QVariantMap& params);
    // Writes that read nothing another of them writes, sent in one round trip where the engine
    // allows: PostgreSQL runs them as one statement (data-modifying WITH clauses, each seeing the
    // tables as they were before any of them), SQLite one by one. All or none of them take effect.
    // Each statement with its positional parameters.
    void executeTogether(const Statements& statements);
    // The last writes of the outermost transaction, together, and its commit: one round trip to a
    // server (the values written into the statement by the driver).
    void commitWith(const Statements& statements);
    // Queries: every row read into memory.
    RowSet query(const QString& sql, const QVariantList& params = {});
    RowSet query(const QString& sql, const QVariantMap& params);
    // The first column of the first row; null when there is no row.
    QVariant scalar(const QString& sql, const QVariantList& params = {});
    // Several statements separated by ";" (DDL files). Runs them in order, each as execute()
    // would, and stops at a failure.
    void executeScript(const QString& script);

    // A server-side procedure registered by name (see ProcedureRegistry), run on this connection.
    RowSet call(const QString& procedure, ProcParams& params);

    bool tableExists(const QString& table);
    bool columnExists(const QString& table, const QString& column);

    // Transactions are taken through Transaction; these are its primitives.
    void begin(bool writeLock);
    // begin() and a first query, which a server takes in the round trip of a locked write's lock
    // and BEGIN (its values written into the statement by the driver, as for a prepared one).
    RowSet beginWith(bool writeLock, const QString& sql, const QVariantList& params);
    // An outermost transaction that reads one snapshot of the database to its end: on a server
    // REPEATABLE READ and read only, on the snapshot another session exported when one is named;
    // SQLite's read transaction, which takes its snapshot at its first read and imports none.
    void beginSnapshot(const QString& imported = {});
    // The snapshot of this connection's snapshot transaction, for other sessions to read (a
    // server's; SQLite shares none): valid while the transaction is open.
    QString exportSnapshot();
    void commit();
    void rollback();
    // A server's open transaction refuses every write from here to its end, though it wrote
    // before. SQLite has no such mode of a transaction.
    void readOnlyFromHere();
    int transactionDepth() const { return m_depth; }
    // Inside a write-locked transaction (or a step of one).
    bool writeLocked() const { return m_lockedAt > 0; }
    // Under the write lock or in an UnlockedWrites scope: what the engine lets the connection write.
    bool writesAllowed() const { return m_lockedAt > 0 || m_unlockedScopes > 0; }
    // Running a statement of its own (a transaction's BEGIN, COMMIT, savepoints, its settings):
    // SQLite's authorizer lets transaction control through only then.
    bool runningOwnStatement() const { return m_ownStatement; }

    QSqlDatabase database() const;
    // SQLite: the statements compiled from here read the columns `hidden` names as null, however
    // the text reaches them; an empty function shows them again. A server has no such hook.
    void hideColumns(std::function<bool(const QString& table, const QString& column)> hidden);

private:
    friend class UnlockedWrites;

    Connection(SiteSettings site, QString name, QString connectionString, QString databaseName);
    // Runs a statement and hands the executed query to `read`, whose result it returns.
    template <typename Bind, typename Read>
    auto run(const QString& sql, bool hasParams, Bind bind, Read read);
    template <typename Bind, typename Read>
    auto runPrepared(const QString& sql, Bind bind, Read read);
    // A statement of the connection's own, never a caller's text.
    void plain(const QString& sql);
    // A caller's text: refused before it runs when a server would read transaction control or
    // several statements in it (SQLite's compiler tells both itself); after it ran, the session
    // put back and the text refused when it changed what its words did not show.
    void refuseControl(const QString& sql) const;
    void holdSession(const QString& sql);
    QString withValues(const QString& sql, const QVariantList& params) const;
    void endFailedBegin() noexcept;
    QSqlQuery lockAndBegin(const QString& after);
    DbError lockFailure(const QSqlError& error) const;
    // The lock of a server's locked step inside an unlocked transaction.
    void lockForStep();
    // The reviewed scope's primitives (UnlockedWrites).
    void openUnlockedScope();
    void closeUnlockedScope() noexcept;
    static Statement oneStatement(const Statements& statements);
    // The error to throw for a failed statement `sql`; a lost connection and a write the engine
    // refused outside the lock say so.
    DbError failure(const QSqlError& error, const QString& sql = QString()) const;
    bool lostWith(const QSqlError& error) const;

    Engine m_engine;
    SiteSettings m_site;
    QString m_qtName;
    QString m_connectionString;
    QString m_databaseName;
    int m_commandTimeout = kDefaultCommandTimeout;
    int m_workMemory = 0; // megabytes; 0: the server's
    int m_depth = 0;
    // The transaction depth whose step took the write lock; 0 while it is not held.
    int m_lockedAt = 0;
    // Open UnlockedWrites scopes.
    int m_unlockedScopes = 0;
    // PostgreSQL only: the open transaction began (or was made) read-write.
    bool m_readWrite = false;
    bool m_ownStatement = false;
    // SQLite only: the authorizer that refuses unlocked writes.
    std::unique_ptr<SqliteWriteGuard> m_writeGuard;
    // PostgreSQL only: the bound statements prepared on this connection.
    std::unique_ptr<StatementCache> m_statements;
    // PostgreSQL only: the session's transaction and reported settings after a caller's text.
    std::unique_ptr<ServerSessionGuard> m_sessionGuard;
};

} // namespace qm::db

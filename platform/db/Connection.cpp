#include "platform/db/Connection.h"

#include "platform/db/ConnectionString.h"
#include "platform/db/ControlStatement.h"
#include "platform/db/DbError.h"
#include "platform/db/ProcedureRegistry.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/SqlFunctionRegistry.h"
#include "platform/db/ServerSessionGuard.h"
#include "platform/db/SqlScript.h"
#include "platform/db/SqliteWriteGuard.h"
#include "platform/db/StatementCache.h"
#include "platform/db/Transaction.h"
#include "platform/db/WriteStatement.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <atomic>
#include <exception>

#include <sqlite3.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace qm::db {

namespace {

QString nextQtName()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("qm-db-%1").arg(++counter);
}

// Dates are stored as "yyyy-mm-dd hh:mm:ss" text on both engines; flags as small integers.
QVariant normalize(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Bool: return v.isNull() ? QVariant(QMetaType(QMetaType::Int)) : QVariant(v.toBool() ? 1 : 0);
    case QMetaType::QDate:
        return v.isNull() || !v.toDate().isValid() ? QVariant(QMetaType(QMetaType::QString))
                                                   : QVariant(v.toDate().toString(QStringLiteral("yyyy-MM-dd 00:00:00")));
    case QMetaType::QDateTime:
        return v.isNull() || !v.toDateTime().isValid() ? QVariant(QMetaType(QMetaType::QString))
                                                       : QVariant(v.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    case QMetaType::QString:
        // PostgreSQL can't store a NUL character in text and SQLite would keep it hidden in
        // what it shows; both refuse it alike.
        if (v.toString().contains(QChar(0)))
            throw DbError(DbError::kGenericFailure, QStringLiteral("文本中含有空字符（NUL），不能保存。请删除该字符后重试。"));
        return v;
    default: return v;
    }
}

// Another workstation held the write lock past the command timeout.
DbError busy(const DbError& e)
{
    return DbError(e.number(), QStringLiteral("其他工作站正在写入数据，请稍后重试。"));
}

// SQLite's database kept busy or locked by another connection; extended codes keep the primary
// one in their low byte.
bool sqliteBusy(const QSqlError& error)
{
    bool numeric = false;
    const int code = error.nativeErrorCode().toInt(&numeric) & 0xff;
    return numeric && (code == SQLITE_BUSY || code == SQLITE_LOCKED);
}

// PostgreSQL's wait for the write lock ended by the statement timeout.
bool lockWaitCancelled(const QSqlError& error)
{
    const QString state = error.nativeErrorCode();
    return state == QLatin1String("57014") || state == QLatin1String("55P03");
}

// A statement after which prepared statements may no longer describe the tables they read.
bool changesSchema(const QString& sql)
{
    const QString head = sql.trimmed().left(6).toUpper();
    return head.startsWith(QLatin1String("CREATE")) || head.startsWith(QLatin1String("ALTER"))
           || head.startsWith(QLatin1String("DROP"));
}

sqlite3* sqliteHandle(const QSqlDatabase& db)
{
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        throw DbError(DbError::kGenericFailure, QStringLiteral("the SQLite driver gives no database handle"));
    return *static_cast<sqlite3* const*>(handle.constData());
}

// The engine refused a write outside the write lock: the server's read-only transaction, or
// SQLite's authorizer.
bool unlockedWriteRefused(Engine engine, const QSqlError& error)
{
    return engine == Engine::Sqlite ? SqliteWriteGuard::refused(error) : error.nativeErrorCode() == QLatin1String("25006");
}

// Qt's SQLite driver compiles one statement of a text and refuses a text with more after it, as
// SQLite's misuse; the message SQLite has for it then is "not an error".
bool severalStatements(const QSqlError& error)
{
    return error.nativeErrorCode() == QString::number(SQLITE_MISUSE);
}

DbError unlockedWrite(const QString& sql)
{
    const auto table = WriteStatement::target(sql);
    const QString text = sql.simplified().left(160);
    if (table && !table->isEmpty())
        return DbError(DbError::kUnlockedWrite, QStringLiteral("写入表 %1 必须在带写锁的事务中进行: %2").arg(*table, text));
    return DbError(DbError::kUnlockedWrite, QStringLiteral("写入必须在带写锁的事务中进行: ") + text);
}

// PostgreSQL refuses a prepared statement whose columns another session's schema change altered,
// and one its session no longer knows.
bool stalePrepared(const QSqlError& error)
{
    return error.nativeErrorCode() == QLatin1String("0A000") || error.nativeErrorCode() == QLatin1String("26000");
}

// A server session starts with the default command timeout, and plans each execution for its
// values as a statement prepared anew would be: given when connecting, they cost no round trip.
// No plan is compiled to machine code: for the books' passes over a year of lines compiling costs
// more than it saves (a tenth of a second on the grouped year of the month-end checks). Every
// transaction is read-only unless it begins read-write: the server refuses a write outside the
// write lock whatever its text, and still lets the session write its temporary tables' rows.
// The server's notices ("relation ... already exists, skipping" of a schema brought up to date)
// are no fault, and the client library would print each on the program's terminal; warnings and
// errors still come.
QString sessionOptions()
{
    return QStringLiteral("connect_timeout=15;options='-c statement_timeout=%1 -c plan_cache_mode=force_custom_plan -c jit=off "
                          "-c default_transaction_read_only=on -c client_min_messages=warning'")
        .arg(Connection::kDefaultCommandTimeout * 1000);
}

RowSet readAll(QSqlQuery& q)
{
    QStringList fields;
    const QSqlRecord rec = q.record();
    for (int i = 0; i < rec.count(); ++i)
        fields << rec.fieldName(i);
    QVector<QVector<QVariant>> rows;
    while (q.next()) {
        QVector<QVariant> row(rec.count());
        for (int i = 0; i < rec.count(); ++i)
            row[i] = q.value(i);
        rows.push_back(std::move(row));
    }
    return RowSet(std::move(fields), std::move(rows));
}

// A read of many rows allocates large blocks (a result's rows, an aggregate's groups), which
// glibc maps afresh and unmaps at free until a first large free has raised its thresholds: the
// first such read of a process paid for its pages, later ones reused the heap. The thresholds
// start where glibc's own raising stops (blocks to 32 MB from the heap, the heap's top kept up to
// twice that), so that the first read costs what the later ones do.
bool heapTuned()
{
#ifdef __GLIBC__
    return mallopt(M_MMAP_THRESHOLD, 32 << 20) == 1 && mallopt(M_TRIM_THRESHOLD, 64 << 20) == 1;
#else
    return true;
#endif
}

} // namespace

Connection::Connection(SiteSettings site, QString name, QString connectionString, QString databaseName)
    : m_engine(site.engine),
      m_site(std::move(site)),
      m_qtName(std::move(name)),
      m_connectionString(std::move(connectionString)),
      m_databaseName(std::move(databaseName))
{
}

std::unique_ptr<Connection> Connection::open(const QString& connectionString, const SiteSettings& site)
{
    // SQLite counts the memory it holds under one lock of the process, taken at every allocation:
    // connections reading at once in threads of their own would wait on each other. Only before
    // the library's first use; later it keeps counting.
    static const bool uncounted = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
    Q_UNUSED(uncounted);
    static const bool tuned = heapTuned();
    Q_UNUSED(tuned);
    const ConnectionString cs = ConnectionString::parse(connectionString);
    const QString qtName = nextQtName();
    std::unique_ptr<Connection> conn(new Connection(site, qtName, connectionString, cs.database));
    {
        QSqlDatabase db;
        if (site.engine == Engine::Sqlite) {
            const QString file = sqliteFilePath(site, cs.database);
            if (!QFileInfo::exists(file))
                throw DbError(4060, QStringLiteral("无法打开登录所请求的数据库 \"%1\"。登录失败。").arg(cs.database));
            db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), qtName);
            db.setDatabaseName(file);
        } else {
            db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), qtName);
            const qsizetype colon = cs.server.lastIndexOf(u':');
            db.setHostName(colon < 0 ? cs.server : cs.server.left(colon));
            if (colon >= 0)
                db.setPort(cs.server.mid(colon + 1).toInt());
            db.setDatabaseName(cs.database);
            db.setUserName(cs.uid);
            db.setPassword(cs.pwd);
            db.setConnectOptions(sessionOptions());
        }
        if (!db.open())
            throw DbError::fromSql(db.lastError());
    }
    if (site.engine == Engine::Sqlite) {
        conn->plain(QStringLiteral("PRAGMA journal_mode=WAL"));
        conn->plain(QStringLiteral("PRAGMA synchronous=NORMAL"));
        conn->plain(QStringLiteral("PRAGMA foreign_keys=ON"));
        // A year's lines outgrow SQLite's default 2 MiB page cache: every read of an account's
        // lines would fetch its pages again from the file. The cache grows only as pages are read.
        conn->plain(QStringLiteral("PRAGMA cache_size=-65536"));
        // Codes compare exactly on both engines.
        conn->plain(QStringLiteral("PRAGMA case_sensitive_like=ON"));
        SqlFunctionRegistry::installInto(conn->database());
        conn->m_writeGuard = std::make_unique<SqliteWriteGuard>(sqliteHandle(conn->database()), *conn);
        conn->setCommandTimeout(kDefaultCommandTimeout);
    } else {
        conn->m_statements = std::make_unique<StatementCache>();
        conn->m_sessionGuard = std::make_unique<ServerSessionGuard>(conn->database().driver());
    }
    return conn;
}

Connection::~Connection()
{
    m_statements.reset();
    m_writeGuard.reset();
    m_sessionGuard.reset();
    {
        QSqlDatabase db = QSqlDatabase::database(m_qtName, false);
        if (db.isOpen()) {
            if (m_depth > 0)
                db.exec(QStringLiteral("ROLLBACK"));
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(m_qtName);
}

QSqlDatabase Connection::database() const
{
    return QSqlDatabase::database(m_qtName, false);
}

void Connection::hideColumns(std::function<bool(const QString& table, const QString& column)> hidden)
{
    if (m_writeGuard)
        m_writeGuard->hide(std::move(hidden));
}

void Connection::setCommandTimeout(int seconds)
{
    m_commandTimeout = seconds;
    if (m_engine == Engine::Sqlite)
        plain(QStringLiteral("PRAGMA busy_timeout=%1").arg(seconds * 1000));
    else
        plain(QStringLiteral("SET statement_timeout = %1").arg(seconds * 1000));
}

void Connection::setWorkMemory(int megabytes)
{
    m_workMemory = megabytes;
    if (m_engine == Engine::Postgresql)
        plain(QStringLiteral("SET work_mem = '%1MB'").arg(megabytes));
}

void Connection::withoutSession(const std::function<void()>& whileClosed)
{
    if (m_depth > 0)
        throw DbError(DbError::kGenericFailure, QStringLiteral("a transaction is open on the connection to be closed"));
    if (m_engine == Engine::Sqlite) {
        whileClosed();
        return;
    }
    // The statements go with their session, let go while it still knows them.
    if (m_statements)
        m_statements->clear();
    QSqlDatabase connection = database();
    connection.close();
    std::exception_ptr failure;
    try {
        whileClosed();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!connection.open())
        throw DbError::fromSql(connection.lastError());
    if (m_commandTimeout != kDefaultCommandTimeout)
        setCommandTimeout(m_commandTimeout);
    if (m_workMemory > 0)
        setWorkMemory(m_workMemory);
    if (m_unlockedScopes > 0)
        plain(QStringLiteral("SET default_transaction_read_only = off"));
    if (failure)
        std::rethrow_exception(failure);
}

DbError Connection::failure(const QSqlError& error, const QString& sql) const
{
    DbError e = DbError::fromSql(error);
    if (lostWith(error))
        return DbError(e.number(), QStringLiteral("与数据库的连接已断开，请检查网络和数据库服务后重新登录。"));
    if (m_writeGuard && SqliteWriteGuard::refused(error) && m_writeGuard->refusedControl())
        return ControlStatement::refusal(ControlStatement::Kind::Control, sql);
    if (m_engine == Engine::Sqlite && severalStatements(error))
        return ControlStatement::refusal(ControlStatement::Kind::Several, sql);
    if (unlockedWriteRefused(m_engine, error))
        return unlockedWrite(sql);
    if (m_engine == Engine::Sqlite && sqliteBusy(error))
        return busy(e);
    return e;
}

// A connection is lost when its handle is closed: an embedded database only so, a server
// connection also when the driver found it broken (the driver's open state is libpq's connection
// status). The server's last word may come before the driver sees the socket close: a
// connection exception (SQLSTATE class 08) or the server ending the session (57P, shutting down
// or terminated by an administrator) means the session and its transaction are gone as well.
bool Connection::lostWith(const QSqlError& error) const
{
    if (!database().isOpen())
        return true;
    if (m_engine == Engine::Sqlite)
        return false;
    const QString state = error.nativeErrorCode();
    return error.type() == QSqlError::ConnectionError || state.startsWith(QLatin1String("08"))
           || state.startsWith(QLatin1String("57P"));
}

void Connection::plain(const QString& sql)
{
    if (m_statements && changesSchema(sql))
        m_statements->clear();
    const QScopedValueRollback own(m_ownStatement, true);
    QSqlQuery q(database());
    if (!q.exec(sql))
        throw failure(q.lastError(), sql);
}

void Connection::refuseControl(const QString& sql) const
{
    if (!m_sessionGuard)
        return;
    const ControlStatement::Kind kind = ControlStatement::of(sql);
    if (kind != ControlStatement::Kind::Plain)
        throw ControlStatement::refusal(kind, sql);
}

// A transaction begun by the text is rolled back; one the text ended is gone, and the connection
// counts none open. The settings go back before the refusal is thrown.
void Connection::holdSession(const QString& sql)
{
    if (!m_sessionGuard)
        return;
    const ServerSessionGuard::Transaction transaction = m_sessionGuard->transaction(m_depth);
    if (transaction == ServerSessionGuard::Transaction::BegunOutside)
        plain(QStringLiteral("ROLLBACK"));
    if (transaction == ServerSessionGuard::Transaction::EndedInside) {
        m_depth = 0;
        m_lockedAt = 0;
        m_readWrite = false;
    }
    const QStringList back = m_sessionGuard->settingsBack(m_unlockedScopes > 0);
    for (const QString& setting : back)
        plain(setting);
    if (transaction != ServerSessionGuard::Transaction::AsExpected || !back.isEmpty())
        throw ControlStatement::refusal(ControlStatement::Kind::Control, sql);
}

template <typename Bind, typename Read>
auto Connection::run(const QString& sql, bool hasParams, Bind bind, Read read)
{
    refuseControl(sql);
    if (hasParams && m_statements)
        return runPrepared(sql, bind, read);
    if (m_statements && changesSchema(sql))
        m_statements->clear();
    QSqlQuery q(database());
    q.setForwardOnly(true);
    if (hasParams ? !q.prepare(sql) : !q.exec(sql))
        throw failure(q.lastError(), sql);
    if (hasParams) {
        bind(q);
        if (!q.exec())
            throw failure(q.lastError(), sql);
    }
    auto result = read(q);
    // A server runs a text of several statements at once and reports each one's result in turn:
    // a later statement's failure is the text's failure, never a success of its first.
    if (m_statements) {
        while (q.nextResult()) {
        }
        if (q.lastError().isValid())
            throw failure(q.lastError(), sql);
        holdSession(sql);
    }
    return result;
}

// A statement kept prepared is let go when it fails; a stale one is prepared again, unless a
// transaction its failure has aborted is open.
template <typename Bind, typename Read>
auto Connection::runPrepared(const QString& sql, Bind bind, Read read)
{
    for (int attempt = 0;; ++attempt) {
        QSqlError error;
        QSqlQuery* q = m_statements->prepared(database(), sql, error);
        if (!q)
            throw failure(error, sql);
        bind(*q);
        if (q->exec()) {
            auto result = read(*q);
            // The rows a read left unread, and the server's report of what changed with them.
            while (q->nextResult()) {
            }
            const QSqlError late = q->lastError();
            q->finish();
            if (late.isValid()) {
                m_statements->forget(sql);
                throw failure(late, sql);
            }
            holdSession(sql);
            return result;
        }
        error = q->lastError();
        if (stalePrepared(error))
            m_statements->clear();
        else
            m_statements->forget(sql);
        if (attempt > 0 || m_depth > 0 || !stalePrepared(error))
            throw failure(error, sql);
    }
}

namespace {

auto positional(const QVariantList& params)
{
    return [&params](QSqlQuery& q) {
        for (const QVariant& v : params)
            q.addBindValue(normalize(v));
    };
}

auto named(const QVariantMap& params)
{
    return [&params](QSqlQuery& q) {
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            q.bindValue(it.key().startsWith(u':') ? it.key() : u':' + it.key(), normalize(it.value()));
    };
}

} // namespace

namespace {

int affected(QSqlQuery& q)
{
    return q.numRowsAffected();
}

QVariant firstValue(QSqlQuery& q)
{
    return q.next() ? q.value(0) : QVariant();
}

} // namespace

int Connection::execute(const QString& sql, const QVariantList& params)
{
    return run(sql, !params.isEmpty(), positional(params), affected);
}

int Connection::execute(const QString& sql, const QVariantMap& params)
{
    return run(sql, !params.isEmpty(), named(params), affected);
}

// The writes as one statement of data-modifying WITH clauses (PostgreSQL).
Statement Connection::oneStatement(const Statements& statements)
{
    QString sql;
    QVariantList params;
    for (qsizetype i = 0; i < statements.size(); ++i) {
        const bool last = i == statements.size() - 1;
        if (!last)
            sql += (i == 0 ? QStringLiteral("WITH ") : QStringLiteral(", ")) + QStringLiteral("qm_write") + QString::number(i)
                   + QStringLiteral(" AS (") + statements[i].first + u')';
        else
            sql += (i == 0 ? QString() : QStringLiteral(" ")) + statements[i].first;
        params += statements[i].second;
    }
    return {sql, params};
}

void Connection::executeTogether(const Statements& statements)
{
    if (statements.isEmpty())
        return;
    if (statements.size() == 1) {
        execute(statements.first().first, statements.first().second);
        return;
    }
    if (m_engine == Engine::Sqlite) {
        Transaction tx(*this);
        for (const auto& [sql, params] : statements)
            execute(sql, params);
        tx.commit();
        return;
    }
    const auto [sql, params] = oneStatement(statements);
    run(sql, !params.isEmpty(), positional(params), affected);
}

void Connection::commitWith(const Statements& statements)
{
    if (statements.isEmpty() || m_depth != 1 || m_engine != Engine::Postgresql) {
        executeTogether(statements);
        commit();
        return;
    }
    const auto [sql, params] = oneStatement(statements);
    refuseControl(sql);
    QSqlQuery q(database());
    // A failed write leaves its transaction aborted and the COMMIT unrun, to the caller's
    // rollback; a failed COMMIT is told as a failed commit() would be.
    if (!q.exec(withValues(sql, params) + QStringLiteral("; COMMIT")))
        throw failure(q.lastError(), sql);
    if (!q.nextResult())
        throw failure(q.lastError());
    m_depth = 0;
    m_lockedAt = 0;
    m_readWrite = false;
    while (q.nextResult()) {
    }
    holdSession(sql);
}

RowSet Connection::query(const QString& sql, const QVariantList& params)
{
    return run(sql, !params.isEmpty(), positional(params), readAll);
}

RowSet Connection::query(const QString& sql, const QVariantMap& params)
{
    return run(sql, !params.isEmpty(), named(params), readAll);
}

QVariant Connection::scalar(const QString& sql, const QVariantList& params)
{
    return run(sql, !params.isEmpty(), positional(params), firstValue);
}

void Connection::executeScript(const QString& script)
{
    for (const QString& statement : splitSqlScript(script))
        execute(statement);
}

RowSet Connection::call(const QString& procedure, ProcParams& params)
{
    return ProcedureRegistry::call(*this, procedure, params);
}

bool Connection::tableExists(const QString& table)
{
    if (m_engine == Engine::Sqlite)
        return scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type IN ('table','view') "
                                     "AND lower(name) = lower(?)"),
                      {table})
                   .toInt()
               > 0;
    return scalar(QStringLiteral("SELECT count(*) FROM information_schema.tables "
                                 "WHERE table_schema = current_schema() AND table_name = lower(?)"),
                  {table})
               .toInt()
           > 0;
}

bool Connection::columnExists(const QString& table, const QString& column)
{
    if (m_engine == Engine::Sqlite)
        return scalar(QStringLiteral("SELECT count(*) FROM pragma_table_info(?) WHERE lower(name) = lower(?)"), {table, column})
                   .toInt()
               > 0;
    return scalar(QStringLiteral("SELECT count(*) FROM information_schema.columns WHERE table_schema = "
                                 "current_schema() AND table_name = lower(?) AND column_name = lower(?)"),
                  {table, column})
               .toInt()
           > 0;
}

// Nested transactions are savepoints, so a window's step can fail alone inside a larger write.
// The write lock serialises everyone who allocates numbers: SQLite takes the database's write
// lock at BEGIN; PostgreSQL takes one advisory lock held to the end of the transaction.
void Connection::begin(bool writeLock)
{
    // A write on the server takes the lock and opens the transaction in one round trip.
    if (m_depth == 0 && writeLock && m_engine == Engine::Postgresql) {
        lockAndBegin(QString());
        return;
    }
    if (m_depth == 0) {
        plain(writeLock && m_engine == Engine::Sqlite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
        // In the reviewed scope the session's transactions begin read-write.
        m_readWrite = m_unlockedScopes > 0;
    } else {
        if (writeLock && m_lockedAt == 0 && m_engine == Engine::Postgresql)
            lockForStep();
        plain(QStringLiteral("SAVEPOINT qm_sp%1").arg(m_depth));
    }
    ++m_depth;
    // SQLite takes the database's lock at BEGIN IMMEDIATE, or at a step's first write inside a
    // deferred transaction; the step counts as locked from here.
    if (writeLock && m_lockedAt == 0)
        m_lockedAt = m_depth;
}

RowSet Connection::beginWith(bool writeLock, const QString& sql, const QVariantList& params)
{
    if (m_depth == 0 && writeLock && m_engine == Engine::Postgresql) {
        refuseControl(sql);
        QSqlQuery q = lockAndBegin(withValues(sql, params));
        if (!q.nextResult()) {
            const DbError e = failure(q.lastError(), sql);
            endFailedBegin();
            throw e;
        }
        RowSet rows = readAll(q);
        try {
            while (q.nextResult()) {
            }
            holdSession(sql);
        } catch (const DbError&) {
            endFailedBegin();
            throw;
        }
        return rows;
    }
    begin(writeLock);
    try {
        return query(sql, params);
    } catch (const DbError&) {
        endFailedBegin();
        throw;
    }
}

void Connection::beginSnapshot(const QString& imported)
{
    if (m_depth > 0)
        throw DbError(DbError::kGenericFailure, QStringLiteral("a snapshot is read by an outermost transaction"));
    if (m_engine == Engine::Sqlite) {
        if (!imported.isEmpty())
            throw DbError(DbError::kGenericFailure, QStringLiteral("SQLite shares no snapshot between connections"));
        plain(QStringLiteral("BEGIN"));
        m_depth = 1;
        return;
    }
    // The server names snapshots in hexadecimal digits and dashes; the name is written into the
    // statement, which takes no parameter.
    static const QRegularExpression snapshotName(QStringLiteral("^[0-9A-Fa-f-]+$"));
    if (!imported.isEmpty() && !snapshotName.match(imported).hasMatch())
        throw DbError(DbError::kGenericFailure, QStringLiteral("not a snapshot: ") + imported.left(40));
    plain(QStringLiteral("BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY"));
    m_depth = 1;
    m_readWrite = false;
    if (imported.isEmpty())
        return;
    try {
        plain(QStringLiteral("SET TRANSACTION SNAPSHOT '%1'").arg(imported));
    } catch (const DbError&) {
        endFailedBegin();
        throw;
    }
}

QString Connection::exportSnapshot()
{
    if (m_engine != Engine::Postgresql || m_depth != 1)
        throw DbError(DbError::kGenericFailure, QStringLiteral("a snapshot is exported by a server's snapshot transaction"));
    return scalar(QStringLiteral("SELECT pg_export_snapshot()")).toString();
}

// The read-write BEGIN and the lock of an outermost write on the server in one query string,
// then `after` if any, whose result is the query's next. BEGIN comes first: a transaction turns
// read-write only before its first query. When the lock fails the server runs nothing after it,
// and the transaction it left open ends here.
QSqlQuery Connection::lockAndBegin(const QString& after)
{
    QSqlQuery q(database());
    q.setForwardOnly(true);
    QString sql = QStringLiteral("BEGIN READ WRITE; SELECT pg_advisory_xact_lock(%1)").arg(kWriteLockKey);
    if (!after.isEmpty())
        sql += QStringLiteral("; ") + after;
    if (!q.exec(sql))
        throw failure(q.lastError());
    m_depth = 1;
    m_readWrite = true;
    if (!q.nextResult()) {
        const DbError e = lockFailure(q.lastError());
        endFailedBegin();
        throw e;
    }
    m_lockedAt = 1;
    return q;
}

// A locked step inside an unlocked transaction on the server: the transaction turns read-write,
// which it does only at its outermost level and before its first query, and takes the lock, held
// to its end as SQLite holds its own (a rolled-back step does not make it read-only again).
void Connection::lockForStep()
{
    if (!m_readWrite) {
        if (m_depth > 1)
            throw DbError(DbError::kUnlockedWrite,
                          QStringLiteral("带写锁的步骤不能在未加写锁的内层事务中开始，请在外层事务开始时取得写锁。"));
        try {
            plain(QStringLiteral("SET TRANSACTION READ WRITE"));
        } catch (const DbError&) {
            throw DbError(DbError::kUnlockedWrite,
                          QStringLiteral("带写锁的步骤不能在已读过数据的只读事务中开始，请在事务开始时取得写锁。"));
        }
        m_readWrite = true;
    }
    QSqlQuery lock(database());
    if (!lock.exec(QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(kWriteLockKey)))
        throw lockFailure(lock.lastError());
    m_lockedAt = m_depth;
}

void Connection::openUnlockedScope()
{
    if (m_depth > 0)
        throw DbError(DbError::kGenericFailure,
                      QStringLiteral("the reviewed scope of unlocked writes opens outside any transaction"));
    if (m_engine == Engine::Postgresql && m_unlockedScopes == 0)
        plain(QStringLiteral("SET default_transaction_read_only = off"));
    ++m_unlockedScopes;
}

void Connection::closeUnlockedScope() noexcept
{
    if (--m_unlockedScopes > 0 || m_engine != Engine::Postgresql)
        return;
    try {
        plain(QStringLiteral("SET default_transaction_read_only = on"));
    } catch (const DbError& e) {
        qWarning() << "the session stays read-write:" << e.what();
    }
}

// Another workstation held the lock past the command timeout: the user is asked to try again.
DbError Connection::lockFailure(const QSqlError& error) const
{
    const DbError e = failure(error);
    return lockWaitCancelled(error) && !lostWith(error) ? busy(e) : e;
}

// A transaction whose opening failed is not handed to a Transaction: it ends here.
void Connection::endFailedBegin() noexcept
{
    try {
        rollback();
    } catch (const DbError&) {
        // a lost connection has no transaction left to end
    }
}

// The statement with its "?" written out as the driver writes bound values into a prepared
// statement's execution; a "?" within quotes is text.
QString Connection::withValues(const QString& sql, const QVariantList& params) const
{
    const QSqlDriver* driver = database().driver();
    QString out;
    out.reserve(sql.size() + 16 * params.size());
    qsizetype next = 0;
    QChar quote;
    for (const QChar c : sql) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'?') {
            if (next == params.size())
                throw DbError(DbError::kGenericFailure, QStringLiteral("语句的参数与值不相符: ") + sql);
            const QVariant value = normalize(params.at(next++));
            QSqlField field(QString(), value.metaType());
            if (!value.isNull())
                field.setValue(value);
            out += driver->formatValue(field);
            continue;
        }
        out += c;
    }
    if (next != params.size())
        throw DbError(DbError::kGenericFailure, QStringLiteral("语句的参数与值不相符: ") + sql);
    return out;
}

void Connection::readOnlyFromHere()
{
    if (m_engine != Engine::Postgresql || m_depth == 0)
        throw DbError(DbError::kGenericFailure, QStringLiteral("only a server's open transaction turns read-only"));
    plain(QStringLiteral("SET TRANSACTION READ ONLY"));
}

void Connection::commit()
{
    if (m_depth == 0)
        return;
    if (m_depth == 1)
        plain(QStringLiteral("COMMIT"));
    else
        plain(QStringLiteral("RELEASE SAVEPOINT qm_sp%1").arg(m_depth - 1));
    --m_depth;
    if (m_depth == 0)
        m_readWrite = false;
    // A released step hands its lock to the step around it.
    m_lockedAt = std::min(m_lockedAt, m_depth);
}

void Connection::rollback()
{
    if (m_depth == 0)
        return;
    --m_depth;
    // A lock taken inside the step goes with it.
    if (m_lockedAt > m_depth)
        m_lockedAt = 0;
    if (m_depth == 0) {
        m_readWrite = false;
        plain(QStringLiteral("ROLLBACK"));
    } else {
        plain(QStringLiteral("ROLLBACK TO SAVEPOINT qm_sp%1").arg(m_depth));
        plain(QStringLiteral("RELEASE SAVEPOINT qm_sp%1").arg(m_depth));
    }
    // What the transaction changed of the schema is undone under the statements prepared since.
    if (m_statements)
        m_statements->clear();
}

} // namespace qm::db

#include "platform/db/DatabaseAdmin.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/UnlockedWrites.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace qm::db {

namespace {

const QString kMaintenanceDb = QStringLiteral("postgres");

QStringList sqliteCompanions(const QString& file)
{
    return {file, file + QStringLiteral("-wal"), file + QStringLiteral("-shm")};
}

void createSqliteFile(const QString& file)
{
    const QString name = QStringLiteral("qm-admin-create");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        if (!db.open())
            throw DbError::fromSql(db.lastError());
        db.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

DbError alreadyExists(const QString& name)
{
    return DbError(1801, QStringLiteral("数据库 '%1' 已存在。").arg(name));
}

DbError missing(const QString& name)
{
    return DbError(911, QStringLiteral("数据库 '%1' 不存在。").arg(name));
}

} // namespace

DatabaseAdmin::DatabaseAdmin(const QString& serverConnectionString, const SiteSettings& site)
    : m_server(ConnectionString::parse(serverConnectionString)), m_site(site)
{
}

QString DatabaseAdmin::connectionStringFor(const QString& database) const
{
    return m_server.withDatabase(database).toString();
}

void DatabaseAdmin::runOnServer(const QString& sql) const
{
    auto conn = Connection::open(connectionStringFor(kMaintenanceDb), m_site);
    // The server runs these outside any transaction, hence outside the write lock.
    const UnlockedWrites catalog(*conn, UnlockedWrites::Reason::ServerDatabases);
    conn->execute(sql);
}

bool DatabaseAdmin::exists(const QString& name) const
{
    if (m_site.engine == Engine::Sqlite)
        return QFileInfo::exists(sqliteFilePath(m_site, name));
    auto conn = Connection::open(connectionStringFor(kMaintenanceDb), m_site);
    return conn->scalar(QStringLiteral("SELECT count(*) FROM pg_database WHERE datname = ?"), {name}).toInt() > 0;
}

QStringList DatabaseAdmin::list() const
{
    QStringList names;
    if (m_site.engine == Engine::Sqlite) {
        for (const QFileInfo& fi : QDir(m_site.dataFolder).entryInfoList({QStringLiteral("*.db")}, QDir::Files, QDir::Name))
            names << fi.completeBaseName();
        return names;
    }
    auto conn = Connection::open(connectionStringFor(kMaintenanceDb), m_site);
    RowSet rs = conn->query(QStringLiteral("SELECT datname FROM pg_database WHERE NOT datistemplate "
                                           "AND datname <> ? ORDER BY datname"),
                            {kMaintenanceDb});
    for (; !rs.eof(); rs.moveNext())
        names << rs.text(QStringLiteral("datname"));
    return names;
}

void DatabaseAdmin::create(const QString& name) const
{
    if (exists(name))
        throw alreadyExists(name);
    if (m_site.engine == Engine::Sqlite) {
        if (!QDir().mkpath(m_site.dataFolder))
            throw DbError(DbError::kGenericFailure, QStringLiteral("无法创建数据文件夹 ") + m_site.dataFolder);
        createSqliteFile(sqliteFilePath(m_site, name));
        return;
    }
    runOnServer(QStringLiteral("CREATE DATABASE %1 ENCODING 'UTF8' TEMPLATE template0").arg(quoteDatabaseName(name)));
}

void DatabaseAdmin::drop(const QString& name) const
{
    if (!exists(name))
        throw missing(name);
    if (m_site.engine == Engine::Sqlite) {
        for (const QString& f : sqliteCompanions(sqliteFilePath(m_site, name)))
            QFile::remove(f);
        return;
    }
    runOnServer(QStringLiteral("DROP DATABASE %1").arg(quoteDatabaseName(name)));
}

void DatabaseAdmin::copy(const QString& from, const QString& to) const
{
    if (!exists(from))
        throw missing(from);
    if (exists(to))
        throw alreadyExists(to);
    if (m_site.engine == Engine::Sqlite) {
        auto conn = Connection::open(connectionStringFor(from), m_site);
        // The copy is a file of its own, written as SQLite writes an attached one.
        const UnlockedWrites catalog(*conn, UnlockedWrites::Reason::ServerDatabases);
        conn->execute(QStringLiteral("VACUUM INTO ?"), {sqliteFilePath(m_site, to)});
        return;
    }
    runOnServer(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(quoteDatabaseName(to), quoteDatabaseName(from)));
}

} // namespace qm::db

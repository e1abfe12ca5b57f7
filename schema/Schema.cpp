/*
 * Brings a database up to date by running the scripts of a folder that SchemaVersion does not list
 * yet. Each script commits together with its record, so a run that breaks off continues later at
 * the script that failed. Grouping columns, item table indexes, line statistics and width guards
 * follow the scripts, and these steps run on every call, even when no script was new.
 */
#include "schema/Schema.h"

#include "schema/DimensionColumns.h"
#include "schema/ItemTableIndexes.h"
#include "schema/LineItemStatistics.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/TextWidths.h"
#include "platform/db/Transaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qm::schema {

namespace {

bool runsOn(const QString& fileName, db::Engine engine)
{
    // "a.sqlite.sql" has three parts and the one before last is the tag; "a.sql" has two and runs
    // on both engines.
    const QStringList parts = fileName.split(u'.');
    if (parts.size() < 3)
        return true;
    const QString& engineTag = parts.at(parts.size() - 2);
    if (engineTag == u"sqlite" || engineTag == u"postgresql")
        return engineTag == db::engineName(engine);
    // A middle part that names no engine, as in "a.views.sql", is just part of the name.
    return true;
}

QString readScript(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw db::DbError(db::DbError::kGenericFailure, QStringLiteral("无法读取数据库脚本 ") + path);
    return QString::fromUtf8(f.readAll());
}

void ensureVersionTable(db::Connection& conn)
{
    if (conn.tableExists(QStringLiteral("SchemaVersion")))
        return;
    db::Transaction tx(conn, db::Transaction::WriteLock);
    // Another connection may create the table between the test above and the lock, hence IF NOT
    // EXISTS.
    conn.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS SchemaVersion (Script VARCHAR(200) PRIMARY KEY, "
                                "Applied TIMESTAMP NOT NULL)"));
    tx.commit();
}

// A carrier table that a script brings after groupings were registered takes their columns as the
// registry would have added them.
void addGroupingColumns(db::Connection& conn)
{
    if (!conn.tableExists(QStringLiteral("FZBZ")))
        return;
    // The fields are collected first, so the query on FZBZ is finished before any table is
    // altered.
    QStringList fields;
    for (db::RowSet rs = conn.query(QStringLiteral("SELECT Field FROM FZBZ ORDER BY ID")); !rs.eof(); rs.moveNext())
        fields << rs.text(QStringLiteral("Field")).trimmed();
    for (const QString& field : fields)
        if (DimensionColumns::isValidField(field))
            DimensionColumns::add(conn, field, DimensionColumns::groupingCarriers());
}

} // namespace

QString Schema::folder(DatabaseKind kind)
{
    return kind == DatabaseKind::Central ? QStringLiteral(":/schema/central") : QStringLiteral(":/schema/account");
}

QStringList Schema::scripts(const QString& scriptFolder)
{
    QStringList paths;
    // Names sort as text, so "10.sql" would run before "9.sql"; numbers in script names need equal
    // width.
    const QDir dir(scriptFolder);
    for (const QString& name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        paths << dir.filePath(name);
    return paths;
}

QStringList Schema::applied(db::Connection& conn)
{
    // Even listing the scripts creates SchemaVersion in a database that lacks it.
    ensureVersionTable(conn);
    QStringList names;
    for (db::RowSet rs = conn.query(QStringLiteral("SELECT Script FROM SchemaVersion ORDER BY Script")); !rs.eof(); rs.moveNext())
        names << rs.text(QStringLiteral("Script"));
    return names;
}

void Schema::apply(db::Connection& conn, DatabaseKind kind)
{
    applyFolder(conn, folder(kind));
}

void Schema::applyFolder(db::Connection& conn, const QString& scriptFolder)
{
    const QStringList done = applied(conn);
    for (const QString& path : scripts(scriptFolder)) {
        const QString name = QFileInfo(path).fileName();
        // The record holds the bare file name, so renaming a script that has run makes it run
        // again. Scripts for the other engine are passed over without a record.
        if (done.contains(name) || !runsOn(name, conn.engine()))
            continue;
        // Under the lock, and only if no other workstation applied it while this one waited.
        db::Transaction tx(conn, db::Transaction::WriteLock);
        // Leaving here skips the commit, but nothing has been written yet.
        if (conn.scalar(QStringLiteral("SELECT count(*) FROM SchemaVersion WHERE Script = ?"), {name}).toInt() > 0)
            continue;
        conn.executeScript(db::resolveDdl(conn.engine(), readScript(path)));
        conn.execute(QStringLiteral("INSERT INTO SchemaVersion (Script, Applied) VALUES (?, ?)"),
                     {name, QDateTime::currentDateTime()});
        tx.commit();
    }
    // Comes after the loop because the scripts may just have created the carrier tables.
    addGroupingColumns(conn);
    // New tables take their width guards (SQLite; PostgreSQL refuses long texts by itself).
    db::Transaction tx(conn, db::Transaction::WriteLock);
    ItemTableIndexes::ensure(conn);
    LineItemStatistics::ensure(conn);
    db::TextWidths::guard(conn);
    tx.commit();
}

} // namespace qm::schema

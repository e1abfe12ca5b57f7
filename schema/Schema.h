#pragma once

#include <QString>
#include <QStringList>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::schema {

// The two kinds of database a site holds.
enum class DatabaseKind { Central, AccountSet };

// The DDL, views and seed rows of each kind are script files kept in this folder
// (central/, account/) and built into the program. A script runs once per database, in file-name
// order, and is recorded in SchemaVersion; "name.sqlite.sql" and "name.postgresql.sql" run only on
// their engine. New tables arrive as new scripts, so existing databases are brought up to date by
// the same call.
class Schema {
public:
    static void apply(db::Connection& connection, DatabaseKind kind);
    static void applyFolder(db::Connection& connection, const QString& folder);
    static QStringList scripts(const QString& folder); // paths, in order
    static QString folder(DatabaseKind kind);
    static QStringList applied(db::Connection& connection); // script names already run
};

} // namespace qm::schema

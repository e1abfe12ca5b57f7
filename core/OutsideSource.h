#pragma once

// The outside data source of an account set (gWBConnStr), opened for every reader through one
// opener. The file form of the connection text ("Provider=…;Data Source=<file>;Persist Security
// Info=…") names an SQLite database file; every other text names a PostgreSQL database on a
// server.

#include <QString>

#include <memory>

namespace qm::db {
class Connection;
struct SiteSettings;
} // namespace qm::db

namespace qm::core {

class OutsideSource {
public:
    // Opens the source; throws DbError when it can't (an empty text, a missing file, a server
    // that does not answer).
    static std::unique_ptr<db::Connection> open(const QString& connectionText);
    // Whether the text names a source at all: not empty, and in the file form not without a file.
    static bool isSet(const QString& connectionText);
    // What the windows say when no source is set, and where to set one.
    static QString notSetMessage();
    // The file of a file-form text; empty for a server text.
    static QString fileOf(const QString& connectionText);
    // The file form of the connection text for `file`.
    static QString fileText(const QString& file);
    // The text that names `database`, a database of `site`, as an outside source: the file form
    // for an SQLite file, the server form on PostgreSQL.
    static QString textOf(const db::Connection& database, const db::SiteSettings& site);
    // What identifies the source across sessions and workstations, as the source reports it
    // itself, however its connection text was spelled: the canonical path of the file the SQLite
    // database has open; a PostgreSQL cluster's system identifier and the database's oid.
    static QString identity(db::Connection& opened);

private:
    static std::unique_ptr<db::Connection> openFile(const QString& path);
};

} // namespace qm::core

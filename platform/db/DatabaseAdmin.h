#pragma once

#include "platform/db/ConnectionString.h"
#include "platform/db/SiteSettings.h"

#include <QStringList>

namespace qm::db {

// Operations on whole databases of the site's engine: create, test, list, drop, and copy one
// database to a new name (the year-end closing copies an account set this way). The server
// connection string gives the server and credential; its database part is ignored.
class DatabaseAdmin {
public:
    explicit DatabaseAdmin(const QString& serverConnectionString, const SiteSettings& site = SiteSettings::current());

    bool exists(const QString& name) const;
    QStringList list() const;
    void create(const QString& name) const;
    void drop(const QString& name) const;
    // The copy is consistent even while others are connected on SQLite; PostgreSQL refuses to
    // copy a database that has other sessions open.
    void copy(const QString& from, const QString& to) const;

    // The connection string of a database on the same server with the same credential.
    QString connectionStringFor(const QString& database) const;

private:
    void runOnServer(const QString& sql) const;

    ConnectionString m_server;
    SiteSettings m_site;
};

} // namespace qm::db

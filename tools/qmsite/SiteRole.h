#pragma once

#include "platform/db/ConnectionString.h"
#include "platform/db/SiteSettings.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::tools {

// The database role of a PostgreSQL site: the login that the credential service hands to every
// workstation. It may sign in and create databases, and owns the site's databases and everything
// in them; it holds no power over the server and is a member of no other role (db::RolePowers).
// Only the site's set-up makes it, on a connection of the server's superuser, which also keeps the
// large objects' writing functions from it in the site's databases.
class SiteRole {
public:
    // adminConnectionString: documented form, a superuser's credential on the site's server.
    // An empty password leaves the role's own as it is (a new role gets none).
    SiteRole(const db::SiteSettings& site, const QString& adminConnectionString, QString name, QString password);

    const QString& name() const { return m_name; }

    // What ensure() did to the role.
    struct Ensured {
        bool created = false;
        // The attributes taken from a role there already, and the roles it was a member of.
        QStringList taken;
        QStringList revoked;
    };
    // Creates the role, or gives an existing one the attributes above and, when one is given,
    // the password; takes every power over the server from it and revokes every membership it
    // holds. Refuses a superuser, the administrator's own role and a role still holding a power
    // or a membership afterwards.
    Ensured ensure() const;
    // The role becomes the owner of the database and of every object in its own schemas, and the
    // large objects' writing functions are withheld there. True when anything changed owner; a
    // missing database changes nothing.
    bool adopt(const QString& database) const;
    // The central database and every set registered in it, adopted; returns those that changed.
    QStringList adoptSite(const QString& central) const;

    // A server connection string of the same server with the role's own credential.
    QString serverConnectionString() const;

private:
    std::unique_ptr<db::Connection> openAsAdmin(const QString& database) const;
    void runOnServer(const QStringList& statements) const;

    db::SiteSettings m_site;
    db::ConnectionString m_admin;
    QString m_name;
    QString m_password;
};

} // namespace qm::tools

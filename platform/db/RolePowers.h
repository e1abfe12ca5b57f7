#pragma once

// The powers over a PostgreSQL server that no role handed to workstations may hold: to be a
// superuser, to make and change roles (a role that may grant itself anything), to replicate, to
// pass row security. Nor may such a role be a member, directly or through other roles, of any
// role: a membership lets a session take the other role with SET ROLE, and so the server's
// programs, files and every database's data through a predefined role (pg_...), or another
// site's databases through that site's role. A site's role needs none.

#include <QString>
#include <QStringList>

namespace qm::db {

class Connection;

class RolePowers {
public:
    static constexpr const char* kSuperuser = "SUPERUSER";

    // What a role holds: its attributes, named as the server names them ("CREATEROLE"), and the
    // roles it is a member of, each by name, those reached through others included.
    struct Held {
        QStringList attributes;
        QStringList roles;
        bool isEmpty() const { return attributes.isEmpty() && roles.isEmpty(); }
    };

    // Any connection to the server; the catalogue it reads is every role's to read.
    explicit RolePowers(Connection& server) : m_server(server) {}

    // Empty for a role that holds nothing, and for a missing one.
    Held held(const QString& role) const;
    // The roles granted to the role itself, each to be revoked: with them go those reached through them.
    QStringList grantsToRevoke(const QString& role) const;

private:
    Connection& m_server;
};

} // namespace qm::db

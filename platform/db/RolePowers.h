#pragma once

// The powers over a PostgreSQL server that no role handed to workstations may hold: to be a
// superuser, to make and change roles (a role that may grant itself anything), to replicate, to
// pass row security, and any of the server's predefined roles (to run its programs, read and write
// its files, read or write every database's data, signal other sessions, watch the server). A
// membership of a role that holds one, directly or through other roles, lets a session take it
// with SET ROLE and counts as holding it.

#include <QString>
#include <QStringList>

namespace qm::db {

class Connection;

class RolePowers {
public:
    static constexpr const char* kSuperuser = "SUPERUSER";

    // Any connection to the server; the catalogue it reads is every role's to read.
    explicit RolePowers(Connection& server) : m_server(server) {}

    // The powers the role holds, named as the server names them ("CREATEROLE") or as "member of
    // <role>"; empty for a role that holds none, and for a missing one.
    QStringList held(const QString& role) const;
    // Whether a power held() names is a membership rather than an attribute of the role's own.
    static bool isMembership(const QString& power);
    // The roles granted to the role itself through which it holds a power, each to be revoked.
    QStringList grantsToRevoke(const QString& role) const;

private:
    Connection& m_server;
};

} // namespace qm::db

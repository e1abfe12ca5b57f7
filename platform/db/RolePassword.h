#pragma once

// A role's password as the server keeps it: its SCRAM-SHA-256 verifier, made on the client as
// the server's own clients make it, so that the password itself never reaches the server (a
// statement's text may be logged, shown in the server's activity or in an error's report).

#include <QString>

namespace qm::db {

class Connection;

class RolePassword {
public:
    // The verifier of the password, fresh salt and all, to set with ALTER ROLE … PASSWORD; made
    // by the client library of an open connection to the server.
    static QString verifier(const Connection& server, const QString& role, const QString& password);
};

} // namespace qm::db

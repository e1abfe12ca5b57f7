#pragma once

// The PostgreSQL client library's own connection under a Qt driver, for what only the library
// knows or does (the session's reported state, a password's verifier) without a round trip.

class QSqlDriver;
struct pg_conn;

namespace qm::db {

class ClientHandle {
public:
    // The driver's handle while its connection is open, else null; it changes when the
    // connection opens again.
    static pg_conn* of(const QSqlDriver* driver);
};

} // namespace qm::db

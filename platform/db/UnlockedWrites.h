#pragma once

// The one reviewed way to write without the write lock. Each reason names writes that no other
// workstation's locked check can depend on; a writer that fits none of them takes the lock. While
// a scope is open the engine lets the connection write (a server session's transactions begin
// read-write); it opens outside any transaction and ends with its block.

namespace qm::db {

class Connection;

class UnlockedWrites {
public:
    enum class Reason {
        // A database being created or filled before anyone can sign in to it: the site tool's
        // central database and account sets, their schema, seed rows and demo data.
        NewDatabase,
        // The engine's own list of databases: a database created, copied or dropped whole, from
        // the server's maintenance database (which runs these outside any transaction) or, on
        // SQLite, into a file of its own; and on the server, its roles and who owns a database.
        // They write no row of the site.
        ServerDatabases,
    };

    UnlockedWrites(Connection& connection, Reason reason);
    ~UnlockedWrites();
    UnlockedWrites(const UnlockedWrites&) = delete;
    UnlockedWrites& operator=(const UnlockedWrites&) = delete;

    Reason reason() const { return m_reason; }

private:
    Connection& m_connection;
    Reason m_reason;
};

} // namespace qm::db

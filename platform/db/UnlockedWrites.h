#pragma once

// The one reviewed way to write without the write lock. Each reason names writes that no other
// workstation's locked check can depend on; a writer that fits none of them takes the lock.

namespace qm::db {

class Connection;

class UnlockedWrites {
public:
    enum class Reason {
        // A database being created or filled before anyone can sign in to it: the site tool's
        // central database and account sets, their schema, seed rows and demo data.
        NewDatabase,
        // The sign-in lock's own rows, written by the sign-in before the user has a session.
        SignInLock,
        // A database outside the site (an outside data source, an exported copy): no workstation
        // of the site writes it under the site's lock.
        OutsideDatabase,
        // A program's own row of settings or state, written by that program alone.
        OwnSettings,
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

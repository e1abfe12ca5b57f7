#pragma once

// What a PostgreSQL session must keep for the write rule to hold, checked after each statement
// from outside the database layer at no cost: the client library keeps the transaction status
// and the settings the server reports on every change (the read-only default of transactions,
// the quoting texts are read by) without asking the server. A text's words are checked before
// it runs (ControlStatement); this finds what a text did that its words did not show, e.g. a
// set_config() call, so the connection can put the session back and refuse it.

#include <QStringList>

class QSqlDriver;

namespace qm::db {

class ServerSessionGuard {
public:
    // `driver` is the connection's; it outlives the guard.
    explicit ServerSessionGuard(const QSqlDriver* driver) : m_driver(driver) {}

    enum class Transaction { AsExpected, BegunOutside, EndedInside };
    // The session's transaction against the connection's depth of transactions; as expected when
    // the status is unknown (a lost connection, told by the statement's failure).
    Transaction transaction(int depth) const;
    // The statements that set the reported settings back, none when they hold: the read-only
    // default on unless `writable` (the reviewed scope of unlocked writes), standard strings on.
    QStringList settingsBack(bool writable) const;

private:
    const QSqlDriver* m_driver;
};

} // namespace qm::db

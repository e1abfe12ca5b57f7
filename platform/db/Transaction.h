#pragma once

#include "platform/db/Statement.h"

#include <QString>

namespace qm::db {

class Connection;
class RowSet;

// A scoped transaction: commit() makes the change; leaving the scope without it rolls back.
// Inside another transaction it is a savepoint. WriteLock serialises writers that allocate
// numbers or keys (voucher numbers, document serials...): take it before reading the largest
// number so that two workstations never get the same one.
class Transaction {
public:
    // Snapshot: reads one snapshot of the database to its end (Connection::beginSnapshot); not
    // inside another transaction.
    enum Mode { Normal, WriteLock, Snapshot };

    explicit Transaction(Connection& connection, Mode mode = Normal);
    // A Snapshot transaction on the snapshot another connection exported (a server's).
    Transaction(Connection& connection, const QString& snapshot);
    // Opens it with a first query, its rows into `rows`: a locked write on a server reads them in
    // the round trip that takes the lock.
    Transaction(Connection& connection, Mode mode, const QString& sql, const QVariantList& params, RowSet& rows);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();
    // Writes these together (Connection::executeTogether) and commits, in one round trip to a
    // server when this is the outermost transaction.
    void commitWith(const Statements& statements);
    // A server's transaction refuses every write from here to its end (Connection::readOnlyFromHere).
    void readOnlyFromHere();

private:
    Connection& m_connection;
    bool m_open = true;
};

} // namespace qm::db

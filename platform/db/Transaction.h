#pragma once

namespace qm::db {

class Connection;

// A scoped transaction: commit() makes the change; leaving the scope without it rolls back.
// Inside another transaction it is a savepoint. WriteLock serialises writers that allocate
// numbers or keys (voucher numbers, document serials...): take it before reading the largest
// number so that two workstations never get the same one.
class Transaction {
public:
    enum Mode { Normal, WriteLock };

    explicit Transaction(Connection& connection, Mode mode = Normal);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    Connection& m_connection;
    bool m_open = true;
};

} // namespace qm::db

#pragma once

// The detail account a document's bank-account dimension names: the picker shows the account's
// ID, the document keeps its code.

#include <QString>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::documents {

class DetailAccountReader {
public:
    explicit DetailAccountReader(db::Connection& connection) : m_connection(connection) {}

    // The trimmed code of the detail account with that ID; empty when there is no such account
    // or it is no detail account.
    QString codeOf(int id);

private:
    db::Connection& m_connection;
};

} // namespace qm::documents

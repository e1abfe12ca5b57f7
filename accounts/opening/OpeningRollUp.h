#pragma once

#include <QString>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::accounts {

// The roll-up of the opening balances of one build month: the own rows of the detail accounts
// kept by project, warehouse or dimension from their dimension rows, then the own rows of the
// parent accounts from the detail accounts below them, deepest first, and last the removal of
// every row whose values are all zero. All or nothing: one transaction, so that a failure never
// leaves some parents totalled and others stale.
class OpeningRollUp {
public:
    explicit OpeningRollUp(db::Connection& connection) : m_connection(connection) {}

    void run(int month);
    // The book-opening wizard's roll-up: an account whose procedure returns no row keeps its own
    // row as it stands, and the parents are totalled in money only.
    void runBeforeOpening(int month);

private:
    void runAs(int month, bool beforeOpening);
    void dimensionAccounts(int month, bool keepWhenNone);
    void parentAccounts(int month, bool moneyOnly);
    void deleteOwnRow(const QString& code, int month);

    db::Connection& m_connection;
};

} // namespace qm::accounts

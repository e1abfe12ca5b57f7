#pragma once

#include <QString>
#include <QVector>

namespace qm::db {
class Connection;
}

namespace qm::accounts {

// One result line of the opening trial balance.
struct TrialCheck {
    QString text;
    bool passed = false;
};

// The three checks of the stored opening balances: debit balances equal credit balances over
// the first-level accounts' own rows; assets equal liabilities plus owners' equity; no balance
// on cost and profit-and-loss accounts. Rows whose code has no account are left out.
class OpeningTrialBalance {
public:
    explicit OpeningTrialBalance(db::Connection& connection) : m_connection(connection) {}

    TrialCheck directionCheck();
    TrialCheck identityCheck();
    TrialCheck profitAndLossCheck();
    QVector<TrialCheck> all() { return {directionCheck(), identityCheck(), profitAndLossCheck()}; }

private:
    db::Connection& m_connection;
};

} // namespace qm::accounts

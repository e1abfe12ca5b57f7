#pragma once

#include "core/Money.h"

#include <QString>
#include <QVector>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::accounts {

// One result line of the opening trial balance.
struct TrialCheck {
    QString text;
    bool passed = false;
};

// The figures the checks are made on, as at the opening month (the stored balances) or as at the
// start of the year (each balance less the year's movement before the opening month, in the
// account's direction); sums by direction and class over the first-level accounts' own rows, and
// the absolute balances of the cost and profit-and-loss accounts of every level and combination.
struct TrialFigures {
    core::Money debit;
    core::Money credit;
    core::Money assets;
    core::Money liabilities;
    core::Money equity;
    core::Money costAndProfit;
};

enum class TrialAsAt { OpeningMonth, StartOfYear };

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
    TrialFigures figures(TrialAsAt asAt);

private:
    db::Connection& m_connection;
};

} // namespace qm::accounts

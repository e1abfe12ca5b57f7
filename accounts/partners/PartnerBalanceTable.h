#pragma once

#include "accounts/partners/PartnerTotals.h"

#include <QString>
#include <QVector>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::accounts {

// One line of a partner's balance table: one of its sub-accounts.
struct PartnerAccountBalance {
    QString code;
    QString path;
    QString direction;
    int level = 1;
    PeriodTotals totals;
};

// The balances of every sub-account of one partner (one per control account it is attached to)
// for a range of months, in the chart's sort-key order.
class PartnerBalanceTable {
public:
    explicit PartnerBalanceTable(db::Connection& connection) : m_connection(connection) {}

    // `allVouchers` false counts only posted vouchers.
    QVector<PartnerAccountBalance> query(const QString& partnerCode, int firstMonth, int lastMonth, bool allVouchers = true);

private:
    db::Connection& m_connection;
};

} // namespace qm::accounts

#pragma once

#include "accounts/partners/PartnerTotals.h"
#include "core/GridCells.h"
#include "schema/DimensionRegistry.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::accounts {

// One row of the partner balances of a control account: a sub-account, or a sub-account and one
// combination of dimension items.
struct PartnerBalanceRow {
    QString code;
    QString partner;
    QStringList items; // item names, one per dimension column
    PeriodTotals totals;
};

struct PartnerBalanceList {
    QVector<schema::Dimension> dimensions; // the dimension columns, in registry order
    QVector<PartnerBalanceRow> rows;
};

// The balances of the partner sub-accounts below a control account for a range of months. The
// dimension columns are those flagged on the first sub-account in sort-key order. Rows whose four
// figures are all zero are left out, but one row always stays while there is any.
class PartnerBalances {
public:
    explicit PartnerBalances(db::Connection& connection) : m_connection(connection) {}

    PartnerBalanceList query(const QString& controlCode, int firstMonth, int lastMonth);

    // "#,###.00": no digit before the point below one, so zero reads ".00".
    static QString amountText(core::Money value);
    // A grid cell of an amount: amountText shown, the amount kept.
    static core::GridCell amountCell(core::Money value);

private:
    struct SubAccount {
        QString code;
        QString name;
        QString direction;
    };
    QVector<SubAccount> subAccounts(const QString& controlCode, const QVector<schema::Dimension>& all,
                                    QVector<schema::Dimension>& flagged);
    // The partner a sub-account's name stands for; nothing when the number names no partner.
    std::optional<QString> partnerName(const QString& name);
    QString itemName(const QString& field, int id);
    static void dropZeroRows(QVector<PartnerBalanceRow>& rows);

    db::Connection& m_connection;
};

} // namespace qm::accounts

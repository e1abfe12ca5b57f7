#pragma once

// The new year's opening balances of an account set: the closing balance of every detail account
// of the asset, liability and equity classes, per item combination of its own dimensions, from the
// ledger engine's grouped figures over the opening month's rows and every voucher line of the
// set (any audit or posting state, unrounded).

#include "books/ledger/Ledger.h"
#include "common/lists/StoreResult.h"

#include <QString>
#include <QVector>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::closing {

struct CarriedBalance {
    QString code;
    QString fzType;   // "Default", or the account's dimension fields joined by ","
    QString idNumber; // "0", or the combination's item IDs in the order of fzType
    books::Figure surplus;
    books::Figure quantity; // 0 for an account that keeps no quantities

    friend bool operator==(const CarriedBalance&, const CarriedBalance&) = default;
};

class CarryForward {
public:
    using Carried = common::StoreValue<QVector<CarriedBalance>>;

    explicit CarryForward(db::Connection& connection) : m_connection(connection) {}

    // In account code order, then combination order. Refused (kUnattributed, then a line per
    // account and amount) when a dimension account's balance lacks an item of one of its
    // dimensions: carried, it would lose that part.
    Carried compute();
    // Adds the rows as the opening balances of month 1.
    static void write(db::Connection& connection, const QVector<CarriedBalance>& rows);

    static const QString kUnattributed; // "以下科目的余额未指定全部辅助核算项目,不能结转:"

private:
    db::Connection& m_connection;
};

} // namespace qm::closing

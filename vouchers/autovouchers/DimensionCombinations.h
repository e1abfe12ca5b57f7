#pragma once

#include "common/lists/StoreResult.h"

#include <QString>
#include <QVector>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::vouchers {

// A leaf item of a dimension, by name and ID.
struct CombinationItem {
    QString name;
    int id = 0;
    bool operator==(const CombinationItem&) const = default;
};

// A dimension of an account with its leaf items, depth first.
struct AccountDimension {
    QString name;  // as formulas name it: 项目核算, 仓库核算 or the registry's name
    QString field; // XMHS_ID, DBCK_ID or the registry's field
    QVector<CombinationItem> leaves;
};

// One dimension's item within a combination.
struct CombinationPart {
    QString dimension;
    QString field;
    CombinationItem item;
};
using Combination = QVector<CombinationPart>;

// The combinations of an automatically combined definition line: one leaf item of every
// dimension of the account, the first dimension varying slowest. Each combination carries the
// leaves' IDs from the walk, so that two items of one name stay apart.
class DimensionCombinations {
public:
    static constexpr int kMaxCombinations = 10000;

    explicit DimensionCombinations(db::Connection& connection) : m_connection(connection) {}

    // The dimensions of the leaf account `code` in their order (project, warehouse, the
    // registry's); none for an account that is no leaf or carries none. Refused for a leaf whose
    // name a formula cannot carry and for a PreItem loop.
    common::StoreValue<QVector<AccountDimension>> accountDimensions(const QString& code);

    // Every combination; a blank leaf ends its dimension's list, and a dimension without leaves
    // leaves none. Refused past kMaxCombinations.
    static common::StoreValue<QVector<Combination>> combinations(const QVector<AccountDimension>& dimensions);

private:
    common::StoreValue<QVector<CombinationItem>> leaves(const QString& quotedTable);

    db::Connection& m_connection;
};

} // namespace qm::vouchers

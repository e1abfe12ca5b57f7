#pragma once

// The items a dimension condition stands for: a cash-flow item and a project stand for
// themselves; a warehouse or an item of a data-defined dimension stands for its leaf descendants
// at any depth (itself when it has none), so that a condition on an inner item takes in
// everything below it. Item IDs are returned, never SQL text.

#include <QString>
#include <QVector>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::books {

// The dimension fields built into every account set, spelled as the condition rows carry them.
inline const QString kCashFlowField = QStringLiteral("cashrun_ID");
inline const QString kProjectField = QStringLiteral("xmhs_ID");
inline const QString kWarehouseField = QStringLiteral("DBck_ID");

class AuxItemExpansion {
public:
    explicit AuxItemExpansion(db::Connection& connection) : m_connection(connection) {}

    // ExpandAuxItemIds. A field that is neither built in nor registered throws DbError; an item
    // tree that loops through PreItem is walked once.
    QVector<int> ExpandAuxItemIds(const QString& field, int id);

private:
    db::Connection& m_connection;
};

} // namespace qm::books

#pragma once

// The dimensions a report can be generated for, and the items of one: "无" first, then the
// project and warehouse dimensions and every registered one. Item tables are named only through
// the dimension registry.

#include <QString>
#include <QVector>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::reports {

// A dimension (its name and item table) or an item (its name and ID).
struct DimensionItem {
    QString name;
    QString id;
};

class DimensionItems {
public:
    explicit DimensionItems(db::Connection& connection);
    QVector<DimensionItem> dimensions();
    // The items of an item table, after "无"; the table's rows in the order the database gives.
    QVector<DimensionItem> items(const QString& table);

private:
    db::Connection& m_connection;
};

} // namespace qm::reports

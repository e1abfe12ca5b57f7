#pragma once

#include <QString>
#include <QVector>

namespace qm::db {
class Connection;
} // namespace qm::db

namespace qm::common {

// A bill type as the bill-type picker's tree shows it.
struct BillTypePickerNode {
    QString code;
    QString name;
    QString parentKey; // "K" and the class for a first-level type, else "K" and the parent's code
    bool detail = false;
    int level = 1;
    QString zjm;

    QString key() const { return u'K' + code; }
    QString tag() const { return QString::number(level) + u'@' + zjm; }
};

// What the bill-type picker reads: the classes, and every bill type in one query, placed under
// its class or its parent type, parents first and siblings in Code order. A type whose Detail is
// Null stays childless, as the picker never descends into it.
class BillTypePickerSource {
public:
    explicit BillTypePickerSource(db::Connection& connection) : m_connection(connection) {}

    QVector<QPair<int, QString>> classes();
    QVector<BillTypePickerNode> types();

private:
    db::Connection& m_connection;
};

} // namespace qm::common

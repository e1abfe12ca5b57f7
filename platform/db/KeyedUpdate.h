#pragma once

// Many rows of one table changed by key in a few round trips: each row's key, the values it must
// still hold and its new values go into a temporary table (a hundred rows a statement), then one
// UPDATE sets every row that still holds what was read. The caller compares the count with the
// rows it added: a row that moved or went is not changed and shows as missing. Runs inside the
// caller's transaction, which a shortfall should roll back.

#include <QString>
#include <QVariantList>
#include <QVector>

namespace qm::db {

class Connection;

class KeyedUpdate {
public:
    struct Column {
        QString name; // written in the program, never from input
        QString type; // its SQL type in the temporary table
    };

    KeyedUpdate(db::Connection& connection, QString table, QVector<Column> keys, QVector<Column> expected,
                QVector<Column> assigned);

    void add(const QVariantList& keys, const QVariantList& expected, const QVariantList& assigned);
    int added() const { return static_cast<int>(m_rows.size()); }
    // The rows changed: those whose key matched and whose expected columns were equal (or both Null).
    int run() { return runWhere({}, {}); }
    // The same, only on the table's rows that also meet `condition` (SQL written in the program,
    // with its own bound values).
    int runWhere(const QString& condition, const QVariantList& params);

private:
    db::Connection& m_connection;
    QString m_table;
    QVector<Column> m_keys;
    QVector<Column> m_expected;
    QVector<Column> m_assigned;
    QVector<QVariantList> m_rows;
};

} // namespace qm::db

#pragma once

#include "platform/db/Connection.h"

#include <QHash>
#include <QSet>
#include <QStringList>

namespace qm::testing {

// What a PostgreSQL database holds when it is taken: its objects (tables, columns, views,
// routines...), the rows of every table and where each sequence stands. restore() brings the
// database back to that state after a test wrote to it: the rows of the tables the test touched
// are replaced by the ones taken, sequences go back, and the tables and columns the test added
// are dropped. A table counts as touched when its row count changed or a row carries a
// transaction newer than the last restore, so untouched tables cost one count each.
class DatabaseSnapshot {
public:
    explicit DatabaseSnapshot(db::Connection& connection);

    // False when the database cannot be brought back in place (the test dropped or changed an
    // object of the snapshot): the caller copies it anew.
    bool restore(db::Connection& connection);

private:
    struct Table {
        QString name; // quoted, schema-qualified
        int rows = 0;
        QString json; // the rows as a JSON array, empty when none
    };
    struct Sequence {
        QVariant last; // null when the sequence was never read
        qint64 start = 1;
    };

    static QSet<QString> objects(db::Connection& connection);
    static QHash<QString, Sequence> sequences(db::Connection& connection);
    static qint64 currentTransaction(db::Connection& connection);
    bool dropAdded(db::Connection& connection, const QSet<QString>& added) const;
    QList<int> touchedTables(db::Connection& connection) const;
    void restoreRows(db::Connection& connection, const QList<int>& touched) const;
    void restoreSequences(db::Connection& connection) const;

    QSet<QString> m_objects;
    QVector<Table> m_tables;
    QString m_touchedQuery;
    QHash<QString, Sequence> m_sequences;
    qint64 m_since = 0;
};

} // namespace qm::testing

#pragma once

// A record spread over several rows (a document's header and its lines) as a window read it,
// reduced to a fingerprint: taken when the window shows the record and compared again under the
// write lock just before the write, so that a header or a line another workstation changed,
// added or deleted meanwhile is refused rather than silently written over.
//
//     const db::ReadStamp read = db::ReadStamp::of(conn, {{"SELECT * FROM H WHERE K = ?", {key}},
//                                                         {"SELECT * FROM L WHERE K = ?", {key}}});
//     ... later, in a write-locked transaction:
//     read.require(conn, queries, message);
//
// The queries are written in the program; their values are bound. The order of the rows a query
// answers does not count.

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QString>
#include <QVariantList>

namespace qm::db {

class Connection;
class RowSet;

struct StampQuery {
    QString sql;
    QVariantList params;
};

class ReadStamp {
public:
    ReadStamp() = default;

    // The rows the queries answer now.
    static ReadStamp of(Connection& connection, const QList<StampQuery>& queries);
    // The rows the queries answered when the window read them, one answer a query in their
    // order: the values shown and the stamp then come from one read, and no change can land
    // between the two.
    static ReadStamp ofAnswers(const QList<RowSet>& answers);

    // A record kept under one key in rows of several tables (a document's header and its lines):
    // a query a table, in their order, answering every column of the rows whose `keyColumn`
    // holds `key`. Table and column names are written in the program.
    static QList<StampQuery> keyedRows(const QStringList& tables, const QString& keyColumn, const QVariant& key);
    // The stamps of many such records read in a few statements a table, each the stamp that
    // of(keyedRows(tables, keyColumn, key)) takes; a key with no rows has the stamp of none.
    static QHash<int, ReadStamp> ofEach(Connection& connection, const QStringList& tables, const QString& keyColumn,
                                        const QList<int>& keys);

    // Under the write lock: the queries still answer what was read; db::StaleRecord with
    // `message` otherwise. An empty stamp (nothing was read) is never met.
    void require(Connection& connection, const QList<StampQuery>& queries, const QString& message) const;

    bool isEmpty() const { return m_digest.isEmpty(); }
    bool operator==(const ReadStamp&) const = default;

private:
    explicit ReadStamp(QByteArray digest) : m_digest(std::move(digest)) {}
    QByteArray m_digest;
};

} // namespace qm::db

/*
 * Reduces the rows that queries answer to one SHA-256 digest and later compares a fresh digest
 * with it. of() runs the queries one by one and ofEach() batches the reads of many keys; both pass
 * their answers to ofAnswers(), which does the hashing, so stamps taken either way compare.
 * require() reads again through of() and refuses on a difference. The order of queries and of
 * columns enters the digest, so the comparison needs the same query list as the taking.
 */
#include "platform/db/ReadStamp.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/RecordWrite.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QStringList>

#include <algorithm>

namespace qm::db {

namespace {

// One value told apart from every other: its type, whether it is Null, and its text.
QString valueText(const QVariant& value)
{
    // The mark carries no type: Nulls of different types stamp alike, yet differ from an empty
    // text, which still has its type number and colon.
    if (value.isNull())
        return QStringLiteral("~");
    if (value.metaType().id() == QMetaType::QDateTime)
        return QStringLiteral("t") + value.toDateTime().toString(Qt::ISODateWithMs);
    if (value.metaType().id() == QMetaType::QByteArray)
        return QStringLiteral("b") + QString::fromLatin1(value.toByteArray().toHex());
    return QString::number(value.metaType().id()) + u':' + value.toString();
}

// Keys a statement: well inside every engine's limit on bound values.
constexpr qsizetype kKeysAStatement = 500;

} // namespace

QList<StampQuery> ReadStamp::keyedRows(const QStringList& tables, const QString& keyColumn, const QVariant& key)
{
    QList<StampQuery> queries;
    for (const QString& table : tables)
        queries.append({QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(table, keyColumn), {key}});
    return queries;
}

QHash<int, ReadStamp> ReadStamp::ofEach(Connection& connection, const QStringList& tables, const QString& keyColumn,
                                        const QList<int>& keys)
{
    // Each key's answers, a table each, gathered from statements over runs of keys.
    QHash<int, QList<RowSet>> answers;
    // The loop below assigns by table index, so the slots must exist first, in the order of
    // `tables` that the digest follows.
    for (int key : keys)
        answers.insert(key, QList<RowSet>(tables.size()));
    // 1200 keys make runs of 500, 500 and 200, the last with 200 marks.
    for (qsizetype from = 0; from < keys.size(); from += kKeysAStatement) {
        const QList<int> run = keys.mid(from, kKeysAStatement);
        QVariantList params;
        for (int key : run)
            params.append(key);
        const QString marks = QStringList(run.size(), QStringLiteral("?")).join(u',');
        for (qsizetype t = 0; t < tables.size(); ++t) {
            const RowSet rs =
                connection.query(QStringLiteral("SELECT * FROM %1 WHERE %2 IN (%3)").arg(tables.at(t), keyColumn, marks), params);
            const int keyAt = rs.fieldIndex(keyColumn);
            QHash<int, QVector<QVector<QVariant>>> rows;
            for (int i = 0; i < rs.recordCount(); ++i)
                rows[rs.valueAt(i, keyAt).toInt()].append(rs.row(i));
            // A key without rows gets an answer with no rows, as its own query would give, so its
            // stamp equals the one of() takes.
            for (int key : run)
                answers[key][t] = RowSet(rs.fieldNames(), rows.value(key));
        }
    }
    QHash<int, ReadStamp> stamps;
    for (auto it = answers.cbegin(); it != answers.cend(); ++it)
        stamps.insert(it.key(), ofAnswers(it.value()));
    return stamps;
}

ReadStamp ReadStamp::of(Connection& connection, const QList<StampQuery>& queries)
{
    QList<RowSet> answers;
    answers.reserve(queries.size());
    for (const StampQuery& query : queries)
        answers.append(connection.query(query.sql, query.params));
    return ofAnswers(answers);
}

ReadStamp ReadStamp::ofAnswers(const QList<RowSet>& answers)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const RowSet& rs : answers) {
        QStringList rows;
        rows.reserve(rs.recordCount());
        for (int i = 0; i < rs.recordCount(); ++i) {
            QStringList values;
            // The backslash is doubled before the bar is escaped, so a bar inside a text is not
            // taken for the join between values. A row of the integer 5 and a Null becomes
            // "2:5|~".
            for (const QVariant& value : rs.row(i))
                values.append(valueText(value).replace(u'\\', QStringLiteral("\\\\")).replace(u'|', QStringLiteral("\\|")));
            rows.append(values.join(u'|'));
        }
        // The queries need not state an order, and a server may answer the same rows differently
        // each time.
        std::sort(rows.begin(), rows.end());
        // The count goes in even when it is 0, so an empty answer still leaves its mark in the
        // digest.
        hash.addData(QString::number(rows.size()).toUtf8());
        for (const QString& row : std::as_const(rows)) {
            hash.addData(QByteArrayView("\n"));
            hash.addData(row.toUtf8());
        }
        hash.addData(QByteArrayView("\f"));
    }
    return ReadStamp(hash.result());
}

void ReadStamp::require(Connection& connection, const QList<StampQuery>& queries, const QString& message) const
{
    if (!connection.writeLocked())
        throw DbError(DbError::kUnlockedWrite, QStringLiteral("记录的比较必须在带写锁的事务中进行"));
    // The empty stamp is tested first and refuses without running a query.
    if (isEmpty() || !(of(connection, queries) == *this))
        throw StaleRecord(message);
}

} // namespace qm::db

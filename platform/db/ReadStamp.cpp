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
    if (value.isNull())
        return QStringLiteral("~");
    if (value.metaType().id() == QMetaType::QDateTime)
        return QStringLiteral("t") + value.toDateTime().toString(Qt::ISODateWithMs);
    if (value.metaType().id() == QMetaType::QByteArray)
        return QStringLiteral("b") + QString::fromLatin1(value.toByteArray().toHex());
    return QString::number(value.metaType().id()) + u':' + value.toString();
}

} // namespace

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
            for (const QVariant& value : rs.row(i))
                values.append(valueText(value).replace(u'\\', QStringLiteral("\\\\")).replace(u'|', QStringLiteral("\\|")));
            rows.append(values.join(u'|'));
        }
        std::sort(rows.begin(), rows.end());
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
    if (isEmpty() || !(of(connection, queries) == *this))
        throw StaleRecord(message);
}

} // namespace qm::db

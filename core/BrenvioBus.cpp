/*
 * Holds the names and the row-set encoding for talking to Brenvio over D-Bus. packRowSet and
 * unpackRowSet mirror each other: field names first, then the rows, in one fixed stream version.
 */
#include "core/BrenvioBus.h"

#include "platform/bus/BusError.h"

#include <QDBusMessage>
#include <QDataStream>
#include <QIODevice>

namespace qm::core::BrenvioBus {

namespace {
// The encoding of a QVariant depends on this version, so sender and receiver must change it
// together.
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_0;
} // namespace

QString serviceName()
{
    // Read on every call; a variable set to empty counts as unset.
    const QString named = qEnvironmentVariable("QUILLMARK_BRENVIO_SERVICE");
    return named.isEmpty() ? QStringLiteral("Brenvio.clsMain") : named;
}

QString objectPath()
{
    return QStringLiteral("/ClsMain");
}

QString interfaceName()
{
    return QStringLiteral("Brenvio.ClsMain");
}

QString databaseErrorName()
{
    return QStringLiteral("Brenvio.Error.Database");
}

QString endingErrorName()
{
    return QStringLiteral("Brenvio.Error.Ending");
}

QByteArray packRowSet(const db::RowSet& rows)
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    QVector<QVector<QVariant>> all;
    all.reserve(rows.recordCount());
    for (int i = 0; i < rows.recordCount(); ++i)
        all.push_back(rows.row(i));
    out << rows.fieldNames() << all;
    return data;
}

db::RowSet unpackRowSet(const QByteArray& data)
{
    QDataStream in(data);
    in.setVersion(kStreamVersion);
    QStringList fields;
    QVector<QVector<QVariant>> rows;
    in >> fields >> rows;
    // QDataStream does not throw on short data, it only sets its status. Checking here keeps a
    // cut-off or empty array from passing as a smaller row set.
    if (in.status() != QDataStream::Ok)
        throw db::DbError(db::DbError::kGenericFailure, QStringLiteral("数据链接返回的记录集不完整"));
    return db::RowSet(std::move(fields), std::move(rows));
}

QString errorMessage(const db::DbError& error)
{
    return bus::errorMessage(error);
}

db::DbError toDbError(const QDBusMessage& reply)
{
    return bus::toDbError(reply, databaseErrorName());
}

} // namespace qm::core::BrenvioBus

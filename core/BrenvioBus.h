#pragma once

#include "platform/db/DbError.h"
#include "platform/db/RowSet.h"

#include <QByteArray>
#include <QString>

class QDBusMessage;

// What Brenvio and its clients agree on over the D-Bus session bus: where ClsMain is served, how a
// row set travels (all rows, nulls kept) and how a database failure comes back (its number and
// description).
namespace qm::core::BrenvioBus {

// "Brenvio.clsMain" unless QUILLMARK_BRENVIO_SERVICE names another (tests run several sites on
// one bus).
QString serviceName();
QString objectPath();    // "/ClsMain"
QString interfaceName(); // "Brenvio.ClsMain"
QString databaseErrorName();
QString endingErrorName(); // the process is ending: start a new one

QByteArray packRowSet(const db::RowSet& rows);
db::RowSet unpackRowSet(const QByteArray& data);

QString errorMessage(const db::DbError& error);
// A D-Bus error reply as the database failure it carries, or a generic failure for any other.
db::DbError toDbError(const QDBusMessage& errorReply);

} // namespace qm::core::BrenvioBus

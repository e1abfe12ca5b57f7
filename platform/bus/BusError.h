#pragma once

#include "platform/db/DbError.h"

#include <QString>

class QDBusMessage;

// How a database failure travels between a program on the bus and its clients: as an error reply
// of the program's own error name whose text is the failure's number and description.
namespace qm::bus {

QString errorMessage(const db::DbError& error);
// An error reply as the database failure it carries when its name is `databaseErrorName`, or a
// generic failure (its text, or its name when it has none) for any other.
db::DbError toDbError(const QDBusMessage& errorReply, const QString& databaseErrorName);

} // namespace qm::bus

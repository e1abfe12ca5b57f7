/*
 * Converts a DbError to reply text and a reply back to a DbError; text that can't be parsed, even
 * under the database error name, becomes a generic failure.
 */
#include "platform/bus/BusError.h"

#include <QDBusMessage>

#include <optional>

namespace qm::bus {

QString errorMessage(const db::DbError& error)
{
    return error.wireText();
}

db::DbError toDbError(const QDBusMessage& reply, const QString& databaseErrorName)
{
    const QString text = reply.errorMessage();
    if (reply.errorName() == databaseErrorName) {
        if (std::optional<db::DbError> error = db::DbError::fromWireText(text))
            return *error;
    }
    return db::DbError(db::DbError::kGenericFailure, text.isEmpty() ? reply.errorName() : text);
}

} // namespace qm::bus

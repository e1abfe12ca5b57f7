#include "platform/db/DbError.h"

namespace qm::db {

DbError::DbError(int number, const QString& description)
    : NumberedError(number, description)
{
}

DbError DbError::fromSql(const QSqlError& error)
{
    const QString native = error.nativeErrorCode();
    bool numeric = false;
    int number = native.toInt(&numeric);
    if (!numeric && !native.isEmpty()) {
        // PostgreSQL reports a five-character SQLSTATE; read as base 36 each state keeps its
        // own number.
        number = native.toInt(&numeric, 36);
    }
    if (!numeric)
        number = kGenericFailure;
    QString text = error.databaseText().trimmed();
    if (text.isEmpty())
        text = error.driverText().trimmed();
    if (text.isEmpty())
        text = error.text().trimmed();
    return DbError(number, text);
}

} // namespace qm::db

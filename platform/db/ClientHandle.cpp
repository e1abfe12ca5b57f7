/*
 * Takes libpq's connection from a driver's handle, checking the type name before the cast; another
 * driver's handle gives null.
 */
#include "platform/db/ClientHandle.h"

#include <QSqlDriver>
#include <QVariant>

#include <cstring>

#include <libpq-fe.h>

namespace qm::db {

pg_conn* ClientHandle::of(const QSqlDriver* driver)
{
    const QVariant h = driver->handle();
    if (!h.isValid() || std::strcmp(h.typeName(), "pg_conn*") != 0)
        return nullptr;
    return *static_cast<PGconn* const*>(h.constData());
}

} // namespace qm::db

/*
 * Both checks read the state libpq keeps behind the driver's handle and only report; acting on the
 * result is left to the caller. With no handle, both find nothing amiss.
 */
#include "platform/db/ServerSessionGuard.h"

#include "platform/db/ClientHandle.h"

#include <cstring>

#include <libpq-fe.h>

namespace qm::db {

namespace {

bool reported(PGconn* connection, const char* setting, const char* value)
{
    const char* now = PQparameterStatus(connection, setting);
    // A setting the server has not reported gives null and counts as not holding, so settingsBack
    // returns its SET.
    return now != nullptr && std::strcmp(now, value) == 0;
}

} // namespace

ServerSessionGuard::Transaction ServerSessionGuard::transaction(int depth) const
{
    PGconn* connection = ClientHandle::of(m_driver);
    if (connection == nullptr)
        return Transaction::AsExpected;
    switch (PQtransactionStatus(connection)) {
    case PQTRANS_IDLE: return depth > 0 ? Transaction::EndedInside : Transaction::AsExpected;
    case PQTRANS_INTRANS:
    // A failed transaction stays open until it is rolled back, so it counts as open: at depth 0
    // either status gives BegunOutside, at depth 1 both are as expected.
    case PQTRANS_INERROR: return depth == 0 ? Transaction::BegunOutside : Transaction::AsExpected;
    default: return Transaction::AsExpected;
    }
}

QStringList ServerSessionGuard::settingsBack(bool writable) const
{
    PGconn* connection = ClientHandle::of(m_driver);
    if (connection == nullptr || PQstatus(connection) != CONNECTION_OK)
        return {};
    QStringList back;
    if (!writable && !reported(connection, "default_transaction_read_only", "on"))
        back << QStringLiteral("SET default_transaction_read_only = on");
    if (!reported(connection, "standard_conforming_strings", "on"))
        back << QStringLiteral("SET standard_conforming_strings = on");
    return back;
}

} // namespace qm::db

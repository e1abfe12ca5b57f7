/*
 * Ties a transaction on the connection to a C++ scope: the constructors open it, a successful
 * commit clears m_open, and the destructor rolls back while m_open is still set. If a constructor
 * throws, no destructor runs and so no rollback is tried.
 */
#include "platform/db/Transaction.h"

#include "platform/db/Connection.h"

#include <QDebug>

namespace qm::db {

Transaction::Transaction(Connection& connection, Mode mode) : m_connection(connection)
{
    if (mode == Snapshot)
        m_connection.beginSnapshot();
    else
        m_connection.begin(mode == WriteLock);
}

Transaction::Transaction(Connection& connection, const QString& snapshot) : m_connection(connection)
{
    m_connection.beginSnapshot(snapshot);
}

Transaction::Transaction(Connection& connection, Mode mode, const QString& sql, const QVariantList& params, RowSet& rows)
    : m_connection(connection)
{
    rows = m_connection.beginWith(mode == WriteLock, sql, params);
}

Transaction::~Transaction()
{
    if (!m_open)
        return;
    // A destructor is noexcept by default, so an exception leaving it would end the program; it is
    // logged instead.
    try {
        m_connection.rollback();
    } catch (const std::exception& e) {
        qWarning() << "rollback failed:" << e.what();
    }
}

void Transaction::commit()
{
    m_connection.commit();
    m_open = false; // a failed commit stays open and is rolled back on leaving the scope
}

void Transaction::readOnlyFromHere()
{
    m_connection.readOnlyFromHere();
}

void Transaction::commitWith(const Statements& statements)
{
    m_connection.commitWith(statements);
    m_open = false;
}

} // namespace qm::db

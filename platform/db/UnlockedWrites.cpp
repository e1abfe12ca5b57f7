/*
 * Opens the connection's unlocked scope on construction and closes it on destruction, also when an
 * exception unwinds.
 */
#include "platform/db/UnlockedWrites.h"

#include "platform/db/Connection.h"

namespace qm::db {

UnlockedWrites::UnlockedWrites(Connection& connection, Reason reason) : m_connection(connection), m_reason(reason)
{
    m_connection.openUnlockedScope();
}

UnlockedWrites::~UnlockedWrites()
{
    m_connection.closeUnlockedScope();
}

} // namespace qm::db

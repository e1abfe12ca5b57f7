#include "platform/db/UnlockedWrites.h"

#include "platform/db/Connection.h"

namespace qm::db {

UnlockedWrites::UnlockedWrites(Connection& connection, Reason reason) : m_connection(connection), m_reason(reason)
{
    ++m_connection.m_unlockedScopes;
}

UnlockedWrites::~UnlockedWrites()
{
    --m_connection.m_unlockedScopes;
}

} // namespace qm::db

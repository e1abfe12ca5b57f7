/*
 * Keeps the description twice: as UTF-8 bytes for what() and as the QString for description().
 */
#include "platform/net/NetError.h"

namespace qm::net {

NetError::NetError(Kind kind, const QString& description, int number)
    : std::runtime_error(description.toStdString()), m_kind(kind), m_number(number), m_description(description)
{
}

} // namespace qm::net

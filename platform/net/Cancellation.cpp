/*
 * Keeps a flag that the first cancel() sets and announces; further calls do nothing until reset()
 * clears it.
 */
#include "platform/net/Cancellation.h"

#include "platform/net/NetError.h"

namespace qm::net {

void Cancellation::cancel()
{
    if (m_cancelled)
        return;
    // Set before the signal, so slots already find isCancelled() true.
    m_cancelled = true;
    emit cancelled();
}

void Cancellation::throwIfCancelled() const
{
    if (m_cancelled)
        throw NetError(NetError::Kind::Cancelled, QStringLiteral("cancelled"));
}

} // namespace qm::net

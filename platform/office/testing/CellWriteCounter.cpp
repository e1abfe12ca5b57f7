/*
 * Adds up the counts the shared session reports through a callback that captures this object,
 * until the destructor clears it.
 */
#include "platform/office/testing/CellWriteCounter.h"

#include "platform/office/OfficeSession.h"

namespace qm::testing {

CellWriteCounter::CellWriteCounter()
{
    office::OfficeSession::shared().setWriteWatcher([this](int cells) { m_cells += cells; });
}

CellWriteCounter::~CellWriteCounter()
{
    office::OfficeSession::shared().setWriteWatcher({});
}

} // namespace qm::testing

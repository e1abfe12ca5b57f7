/*
 * Hooks a watcher into the shared office session that appends each sheet it is given, converted by
 * sheetCsv, to the list.
 */
#include "platform/office/testing/SheetRecorder.h"

#include "platform/office/OfficeSession.h"
#include "platform/office/testing/SheetCsv.h"

namespace qm::testing {

SheetRecorder::SheetRecorder()
{
    office::OfficeSession::shared().setOutputWatcher([this](const office::Worksheet& sheet) { m_pages << sheetCsv(sheet); });
}

SheetRecorder::~SheetRecorder()
{
    // The watcher captured this object, so it has to go before m_pages does.
    office::OfficeSession::shared().setOutputWatcher({});
}

} // namespace qm::testing

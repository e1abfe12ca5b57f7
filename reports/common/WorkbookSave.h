#pragma once

// Saving a report workbook over a file that may exist: a complete copy is written under a
// temporary name in the target's folder and then renamed over the target, so that a save that
// fails leaves the old file as it was.

#include <QString>

namespace qm::office {
class Workbook;
}

namespace qm::reports {

// OfficeError (kPermissionDenied) when the copy can't be written or renamed.
void saveReplacing(const office::Workbook& book, const QString& path);

} // namespace qm::reports

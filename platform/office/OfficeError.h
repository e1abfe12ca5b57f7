#pragma once

#include "platform/error/NumberedError.h"

namespace qm::office {

// A spreadsheet failure: the number and description that callers report with their own messages.
// The numbers are the automation error numbers the system's messages have always shown.
class OfficeError : public error::NumberedError {
public:
    static constexpr int kSubscriptOutOfRange = 9;   // no sheet of that name or position
    static constexpr int kFileNotFound = 53;         // a workbook or template that isn't there
    static constexpr int kPermissionDenied = 70;     // a file that can't be written
    static constexpr int kCannotStart = 429;         // LibreOffice missing or not starting
    static constexpr int kServerUnavailable = 462;   // the office process went away
    static constexpr int kApplicationDefined = 1004; // whatever else the office refuses

    OfficeError(int number, const QString& description);
};

} // namespace qm::office

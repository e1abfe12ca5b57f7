#pragma once

// The application event log, where data classes record a failure they carry on from. One line:
// "[Vantora软件]", the class's own message, the error number, " - " and the description.

#include <QString>

#include <functional>

namespace qm::core {

void WriteEventLog(const QString& message, int number, const QString& description);

// Where the lines go: the system log unless a test installs its own sink (empty restores it).
using EventLogSink = std::function<void(const QString& line)>;
EventLogSink setEventLogSink(EventLogSink sink);

} // namespace qm::core

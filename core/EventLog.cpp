/*
 * Builds the log line and gives it to the installed sink, or to syslog at error level when there
 * is none.
 */
#include "core/EventLog.h"

#include <syslog.h>

namespace qm::core {

namespace {

EventLogSink& sink()
{
    // A function-local static is built on first use, so logging works even during static
    // initialization.
    static EventLogSink current;
    return current;
}

} // namespace

void WriteEventLog(const QString& message, int number, const QString& description)
{
    const QString line = QStringLiteral("[Vantora软件]") + message + QString::number(number) + QStringLiteral(" - ")
        + description;
    if (sink()) {
        sink()(line);
        return;
    }
    // The fixed "%s" keeps percent signs in the message from being read as format directives.
    syslog(LOG_ERR, "%s", line.toUtf8().constData());
}

EventLogSink setEventLogSink(EventLogSink replacement)
{
    EventLogSink previous = std::move(sink());
    sink() = std::move(replacement);
    return previous;
}

} // namespace qm::core

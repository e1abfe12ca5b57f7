#pragma once

#include "platform/log/EventLog.h"

#include <QStringList>

namespace qm::testing {

// Keeps the event-log lines written while it lives, in place of syslog.
class EventLogRecorder : public log::EventSink {
public:
    EventLogRecorder() : m_previous(log::setEventSink(this)) {}
    ~EventLogRecorder() override { log::setEventSink(m_previous); }
    EventLogRecorder(const EventLogRecorder&) = delete;
    EventLogRecorder& operator=(const EventLogRecorder&) = delete;

    void write(log::Severity, const QString& line) override { lines << line; }
    QStringList lines;

private:
    log::EventSink* m_previous;
};

} // namespace qm::testing

#pragma once

#include <QString>

namespace qm::log {

// The application event log: one line per event, written through syslog(3) under the program's
// name. A test replaces the sink to read the lines.
enum class Severity { Error, Warning, Information };

class EventSink {
public:
    virtual ~EventSink() = default;
    virtual void write(Severity severity, const QString& line) = 0;
};

// Writes to syslog(3) with the program's name and process id; `alsoStandardError` copies each line
// to standard error as well (syslog's LOG_PERROR).
class SyslogSink : public EventSink {
public:
    explicit SyslogSink(bool alsoStandardError = false);
    void write(Severity severity, const QString& line) override;

private:
    int m_options;
};

// Installs a sink (not owned) and returns the previous one; nullptr restores syslog.
EventSink* setEventSink(EventSink* sink);

void writeEvent(const QString& line, Severity severity = Severity::Error);

// The data classes' line: "[Vantora软件]", the class's own message (such as
// "[往来单位] 数据连接初始化 产生错误!"), the error number, " - " and the description, nothing between.
QString dataClassLine(const QString& message, int number, const QString& description);
void logDataClassError(const QString& message, int number, const QString& description);

// The programs' line: the program's file name without extension, a tag such as "(JF)" (or none),
// the error number and the description, joined without separators.
QString programLine(const QString& tag, int number, const QString& description);
void logProgramError(const QString& tag, int number, const QString& description);

} // namespace qm::log

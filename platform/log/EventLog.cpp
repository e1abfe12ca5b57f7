/*
 * Formats event lines and passes them to the installed sink. The two log functions build their
 * line first and hand it to writeEvent, which uses severity Error unless told otherwise. g_sink
 * starts at the built-in syslog sink and is shared by the whole process.
 */
#include "platform/log/EventLog.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <syslog.h>

namespace qm::log {

namespace {

QString programName()
{
    const QString path = QCoreApplication::applicationFilePath();
    // Only the last suffix is cut: a program file "tool.1.exe" is logged as "tool.1".
    return path.isEmpty() ? QCoreApplication::applicationName() : QFileInfo(path).completeBaseName();
}

int priority(Severity severity)
{
    switch (severity) {
    case Severity::Error: return LOG_ERR;
    case Severity::Warning: return LOG_WARNING;
    case Severity::Information: return LOG_INFO;
    }
    // Reached only by a value outside the enumeration, which is then logged as an error.
    return LOG_ERR;
}

SyslogSink g_syslog;
EventSink* g_sink = &g_syslog;

} // namespace

SyslogSink::SyslogSink(bool alsoStandardError) : m_options(LOG_PID | (alsoStandardError ? LOG_PERROR : 0))
{
}

void SyslogSink::write(Severity severity, const QString& line)
{
    // openlog keeps the pointer it is given, so the name lives as long as the program.
    static const QByteArray ident = programName().toUtf8();
    // Called again for every line, so the options of the sink that writes now apply even after
    // another SyslogSink wrote with different ones.
    openlog(ident.constData(), m_options, LOG_USER);
    // The line is an argument, not the format, so a percent sign in a description is logged as it
    // stands.
    syslog(priority(severity), "%s", line.toUtf8().constData());
}

EventSink* setEventSink(EventSink* sink)
{
    EventSink* previous = g_sink;
    // g_sink is never null, which is why writeEvent calls it unchecked.
    g_sink = sink ? sink : &g_syslog;
    return previous;
}

void writeEvent(const QString& line, Severity severity)
{
    g_sink->write(severity, line);
}

QString dataClassLine(const QString& message, int number, const QString& description)
{
    return QStringLiteral("[Vantora软件]") + message + QString::number(number) + QStringLiteral(" - ") + description;
}

void logDataClassError(const QString& message, int number, const QString& description)
{
    writeEvent(dataClassLine(message, number, description));
}

QString programLine(const QString& tag, int number, const QString& description)
{
    return programName() + tag + QString::number(number) + description;
}

void logProgramError(const QString& tag, int number, const QString& description)
{
    writeEvent(programLine(tag, number, description));
}

} // namespace qm::log

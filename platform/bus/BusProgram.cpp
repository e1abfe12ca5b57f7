#include "platform/bus/BusProgram.h"

#include "platform/db/DbError.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QThread>

#include <utility>

namespace qm::bus {

namespace {

constexpr int kStartTimeoutMs = 15'000;
constexpr int kPollMs = 20;

QDBusConnection sessionBus()
{
    return QDBusConnection::sessionBus();
}

} // namespace

BusProgram::BusProgram(Description description) : m_d(std::move(description))
{
}

QString BusProgram::programPath(const QString& programName)
{
    QString folder = qEnvironmentVariable("QUILLMARK_APPDIR");
    if (folder.isEmpty())
        folder = QCoreApplication::applicationDirPath();
    return QDir(folder).filePath(programName);
}

bool BusProgram::registered() const
{
    const QDBusConnectionInterface* iface = sessionBus().interface();
    return iface && iface->isServiceRegistered(m_d.serviceName).value();
}

// Waits until the service name is (or is no longer) on the bus.
bool BusProgram::waitFor(bool present, int timeoutMs) const
{
    const QDeadlineTimer deadline(timeoutMs);
    while (registered() != present) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(kPollMs);
    }
    return true;
}

void BusProgram::unreachable(const QString& why) const
{
    throw db::DbError(db::DbError::kGenericFailure, m_d.unreachable + why);
}

void BusProgram::ensureRunning() const
{
    if (!sessionBus().isConnected())
        unreachable(sessionBus().lastError().message());
    if (registered())
        return;
    // Two clients may start it at once; the second program finds the name taken and ends.
    if (!QProcess::startDetached(programPath(), {}))
        unreachable(programPath());
    if (!waitFor(true, kStartTimeoutMs))
        unreachable(QStringLiteral("程序未响应"));
}

QDBusMessage BusProgram::attach(const QDBusMessage& request, int timeoutMs) const
{
    for (int attempt = 0;; ++attempt) {
        ensureRunning();
        const QDBusMessage reply = sessionBus().call(request, QDBus::Block, timeoutMs);
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            return reply;
        // The program was ending as we came: wait for it to go and start a new one.
        const bool ending =
            reply.errorName() == m_d.endingErrorName || reply.errorName() == QDBusError::errorString(QDBusError::ServiceUnknown);
        if (!ending || attempt >= m_d.restarts)
            return reply;
        waitFor(false, kStartTimeoutMs);
    }
}

} // namespace qm::bus
